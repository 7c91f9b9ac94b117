/*
 * Shows the login card, checks the service address, and hands the login to the account manager,
 * whose answer comes back through a callback. A refusal reopens the fields with the error shown;
 * an accepted login announces the address, closes the panel and then delivers the callback URL.
 * The signing-in flag blocks a second login while one is pending. Geometry follows a chain of its
 * own: a filter on the parent resizes the panel, and each resize, show or new message places the
 * card again.
 */
#include "platform/cloudpanel/CloudLinkPanel.h"

#include "platform/cloud/CloudServiceSettings.h"
#include "platform/cloudpanel/CloudLinkLook.h"
#include "platform/cloudpanel/CloudLinkScreen.h"
#include "platform/ui/Application.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

// The card is made before the fields and buttons because it is their parent. The sink must be
// callable, since signedIn calls it without a test; presenter fills in a default for that reason.
CloudLinkPanel::CloudLinkPanel(CloudAccountManager& manager, QString serviceAddress, UrlSink deliver, QWidget* parent)
    : QWidget(parent)
    , m_manager(&manager)
    , m_deliver(std::move(deliver))
    , m_card(new QFrame(this))
    , m_address(new QLineEdit(serviceAddress, m_card))
    , m_account(new QLineEdit(m_card))
    , m_password(new QLineEdit(m_card))
    , m_message(new QLabel(m_card))
    , m_link(new QPushButton(tr("Link"), m_card))
    , m_cancel(new QPushButton(tr("Cancel"), m_card))
{
    // Closing the panel also deletes it, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("cloudLinkPanel"));
    buildCard();
    connect(m_link, &QPushButton::clicked, this, &CloudLinkPanel::submit);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    // The parent passed to the base constructor is set before this class's event() can be reached,
    // so the first fit is made by hand.
    fillParent();
}

void CloudLinkPanel::buildCard()
{
    m_card->setObjectName(QStringLiteral("linkCard"));
    m_address->setObjectName(QStringLiteral("addressField"));
    m_account->setObjectName(QStringLiteral("accountField"));
    m_password->setObjectName(QStringLiteral("passwordField"));
    m_message->setObjectName(QStringLiteral("messageLabel"));
    m_link->setObjectName(QStringLiteral("linkBtn"));
    m_cancel->setObjectName(QStringLiteral("cancelBtn"));
    m_address->setPlaceholderText(tr("host:port/database"));
    m_account->setPlaceholderText(tr("Account name"));
    m_password->setPlaceholderText(tr("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_message->setWordWrap(true);
    // A hidden label takes no room in the layout, so the card stays compact until there is
    // something to say.
    m_message->hide();
    CloudLinkLook::styleCard(m_card);
    for (QLineEdit* field : {m_address, m_account, m_password})
        CloudLinkLook::styleField(field);
    CloudLinkLook::styleButton(m_link, true);
    CloudLinkLook::styleButton(m_cancel, false);

    // Each name over its field, which keeps the card's whole width for a
    // long service address.
    auto* form = new QVBoxLayout;
    form->setSpacing(4);
    const std::pair<QString, QLineEdit*> rows[] = {
        {tr("Service"), m_address}, {tr("Account"), m_account}, {tr("Password"), m_password}};
    for (const auto& [name, field] : rows) {
        form->addWidget(CloudLinkLook::fieldLabel(name, m_card));
        form->addWidget(field);
        form->addSpacing(6);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_link, 1);

    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(18, 16, 18, 18);
    column->setSpacing(10);
    column->addWidget(CloudLinkLook::title(tr("Record Service"), m_card));
    column->addWidget(CloudLinkLook::note(tr("Sign in with your record service account."), m_card));
    column->addSpacing(4);
    column->addLayout(form);
    column->addWidget(m_message);
    column->addSpacing(4);
    column->addLayout(buttons);

    // Each call links one pair, so they run in chain order. Link comes before Cancel here although
    // Cancel stands to its left.
    setTabOrder(m_address, m_account);
    setTabOrder(m_account, m_password);
    setTabOrder(m_password, m_link);
    setTabOrder(m_link, m_cancel);
}

// The returned function keeps a reference to the defaults, as does each panel's linked handler, so
// the defaults must outlive both. The sink is copied.
CloudAccountManager::LinkPresenter CloudLinkPanel::presenter(UserDefaults& defaults, UrlSink deliver)
{
    // The application object is looked up when a link arrives, not when the presenter is made;
    // without one the sink returns false.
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
        // The address is saved only after a login was accepted, and in the form toText gives
        // rather than as typed.
        QObject::connect(panel, &CloudLinkPanel::linked, panel, [&defaults](const QString& address) {
            CloudServiceSettings(defaults).setServiceAddress(address);
        });
        if (screen) {
            screen->presentViewController(new CloudLinkScreen(panel), true);
            return;
        }
        panel->show();
        panel->raise();
    };
}

QString CloudLinkPanel::message() const
{
    return m_message->text();
}

// The panel covers the widget it lies on, whenever it is put on one and
// however that one is resized.
bool CloudLinkPanel::event(QEvent* event)
{
    // Qt sends ParentChange once the new parent is in place, so parentWidget() is already the
    // right one.
    if (event->type() == QEvent::ParentChange)
        fillParent();
    return QWidget::event(event);
}

bool CloudLinkPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize)
        setGeometry(m_watchedParent->rect());
    return QWidget::eventFilter(watched, event);
}

void CloudLinkPanel::fillParent()
{
    // Leaving the old parent first keeps its later resizes from moving the panel. The pointer is
    // guarded, so a parent already destroyed is simply skipped.
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parentWidget();
    if (!m_watchedParent)
        return;
    m_watchedParent->installEventFilter(this);
    setGeometry(m_watchedParent->rect());
}

void CloudLinkPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Focus then goes to the first field likely to need typing: the address when it is blank,
    // otherwise the account.
    placeCard();
    (m_address->text().trimmed().isEmpty() ? m_address : m_account)->setFocus();
}

void CloudLinkPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCard();
}

// The card keeps about a phone's width, less a margin on a phone, and sits
// centred a little above the middle.
void CloudLinkPanel::placeCard()
{
    // A panel 1000 wide gives the full 340, one 320 wide gives 320 - 24 = 296, and one narrower
    // than both margins gives 0 rather than a negative width.
    const int width = qBound(0, this->width() - 2 * CloudLinkLook::Margin, CloudLinkLook::CardWidth);
    m_card->setFixedWidth(width);
    // Wrapped text makes the height depend on the width, so the width is settled first.
    const int height = m_card->hasHeightForWidth() ? m_card->heightForWidth(width) : m_card->sizeHint().height();
    m_card->setFixedHeight(height);
    // A third of the spare height goes above: a card 360 high in a panel of 900 sits at 180. A
    // card taller than the panel still keeps the top margin.
    m_card->move((this->width() - width) / 2, qMax(CloudLinkLook::Margin, (this->height() - height) / 3));
}

void CloudLinkPanel::paintEvent(QPaintEvent*)
{
    // A plain child widget paints no background by itself, so without this the widget beneath
    // would show round the card.
    QPainter(this).fillRect(rect(), CloudLinkLook::background());
}

void CloudLinkPanel::keyPressEvent(QKeyEvent* event)
{
    // Escape and Return stop here instead of passing on to the parent widget. Return from the
    // password, from Link or with nothing focused signs in.
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == m_address)
            m_account->setFocus(Qt::TabFocusReason);
        else if (focusWidget() == m_account)
            m_password->setFocus(Qt::TabFocusReason);
        else if (focusWidget() == m_cancel)
            close();
        else
            submit();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CloudLinkPanel::submit()
{
    // Return can still reach this while Link is disabled, so the flag is tested as well.
    if (m_signingIn)
        return;
    const auto address = RecordServiceAddress::fromText(m_address->text());
    if (!address) {
        showMessage(tr("Write the service as host:port/database."), true);
        return;
    }
    if (!m_manager)
        return;
    // The password is taken out and the field emptied before the wait, so a refused login needs it
    // typed again.
    const QString password = m_password->text();
    m_password->clear();
    // Set before authorize is called, so that even an answer given within the call would find the
    // flag to clear.
    setSigningIn(true);
    // Cancel may delete the panel while the service is still answering. The guarded pointer is
    // then null and the answer is dropped: no address is saved and no link delivered.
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
    // The fields are enabled first because a disabled one cannot take the focus given below.
    setSigningIn(false);
    if (!callback) {
        showMessage(error, true);
        m_password->setFocus();
        return;
    }
    emit linked(serviceAddress);
    // Closing leads to the panel's deletion, so the sink is copied out and called from the local
    // copy.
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
    // Ending the wait leaves this text alone: a refusal overwrites it and a success closes the
    // panel.
    if (signingIn)
        showMessage(tr("Signing in…"), false);
}

void CloudLinkPanel::showMessage(const QString& text, bool problem)
{
    m_message->setText(text);
    CloudLinkLook::styleMessage(m_message, problem);
    m_message->setVisible(!text.isEmpty());
    // The new text may change the card's height, so it is measured and placed again.
    placeCard();
}

} // namespace platform
