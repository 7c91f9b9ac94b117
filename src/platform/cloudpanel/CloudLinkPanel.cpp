#include "platform/cloudpanel/CloudLinkPanel.h"

#include "platform/cloud/CloudServiceSettings.h"
#include "platform/cloudpanel/CloudLinkScreen.h"
#include "platform/ui/Application.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

CloudLinkPanel::CloudLinkPanel(CloudAccountManager& manager, QString serviceAddress, UrlSink deliver, QWidget* parent)
    : QWidget(parent)
    , m_manager(&manager)
    , m_deliver(std::move(deliver))
    , m_address(new QLineEdit(serviceAddress, this))
    , m_account(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_message(new QLabel(this))
    , m_link(new QPushButton(tr("Link"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A light sheet of its own, readable over the app's dark screens.
    setAutoFillBackground(true);
    QPalette sheet = palette();
    sheet.setColor(QPalette::Window, QColor(242, 242, 247));
    sheet.setColor(QPalette::WindowText, QColor(Qt::black));
    setPalette(sheet);
    m_password->setEchoMode(QLineEdit::Password);
    m_message->setWordWrap(true);
    m_link->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Service"), m_address);
    form->addRow(tr("Account"), m_account);
    form->addRow(tr("Password"), m_password);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_link);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Sign in to the record service"), this));
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_link, &QPushButton::clicked, this, &CloudLinkPanel::submit);
    connect(m_password, &QLineEdit::returnPressed, this, &CloudLinkPanel::submit);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
}

CloudAccountManager::LinkPresenter CloudLinkPanel::presenter(UserDefaults& defaults, UrlSink deliver)
{
    if (!deliver)
        deliver = [](const QUrl& url) {
            auto* app = Application::instance();
            return app && app->deliverURL(url);
        };
    return [&defaults, deliver](QObject* controller, CloudAccountManager& manager) {
        // A screen presents the panel as a screen of its own; a plain view
        // gets it laid over it.
        auto* screen = qobject_cast<ViewController*>(controller);
        auto* over = qobject_cast<QWidget*>(controller);
        auto* panel = new CloudLinkPanel(manager, CloudServiceSettings(defaults).serviceAddress(), deliver, over);
        QObject::connect(panel, &CloudLinkPanel::linked, panel, [&defaults](const QString& address) {
            CloudServiceSettings(defaults).setServiceAddress(address);
        });
        if (screen) {
            screen->presentViewController(new CloudLinkScreen(panel), true);
            return;
        }
        if (over)
            panel->setGeometry(over->rect());
        panel->show();
        panel->raise();
    };
}

QString CloudLinkPanel::message() const
{
    return m_message->text();
}

void CloudLinkPanel::submit()
{
    if (m_signingIn)
        return;
    const auto address = RecordServiceAddress::fromText(m_address->text());
    if (!address) {
        m_message->setText(tr("Write the service as host:port/database."));
        return;
    }
    if (!m_manager)
        return;
    const QString password = m_password->text();
    m_password->clear();
    setSigningIn(true);
    QPointer<CloudLinkPanel> self(this);
    m_manager->authorize(*address, m_account->text().trimmed(), password,
                         [self, serviceAddress = address->toText()](const std::optional<QUrl>& callback,
                                                                    const QString& error) {
                             if (self)
                                 self->signedIn(serviceAddress, callback, error);
                         });
}

void CloudLinkPanel::signedIn(const QString& serviceAddress, const std::optional<QUrl>& callback, const QString& error)
{
    setSigningIn(false);
    if (!callback) {
        m_message->setText(tr("The service refused the login: %1").arg(error));
        return;
    }
    emit linked(serviceAddress);
    const UrlSink deliver = m_deliver;
    close();
    deliver(*callback);
}

// While the service answers, the login stays as it is; Cancel still ends it.
void CloudLinkPanel::setSigningIn(bool signingIn)
{
    m_signingIn = signingIn;
    for (QWidget* field : std::initializer_list<QWidget*>{m_address, m_account, m_password, m_link})
        field->setEnabled(!signingIn);
    if (signingIn)
        m_message->setText(tr("Signing in…"));
}

} // namespace platform
