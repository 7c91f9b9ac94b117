#pragma once

#include "platform/cloud/CloudAccountManager.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {

class UserDefaults;

// The record service's login, shown over the screen a link starts from: a
// card with the service address, account and password on the app's dark
// background, which fills the widget it is laid on. A login the service
// accepts ends the panel by handing the link's callback URL (which holds no
// password) to the app's URL entry point, as the service's own login page
// would. The service's answer is awaited with the window going on.
//
// Keys: Return moves from the address to the account and the password and
// there signs in (on Cancel it cancels); Escape cancels.
class CloudLinkPanel : public QWidget
{
    Q_OBJECT

public:
    using UrlSink = std::function<bool(const QUrl&)>;

    CloudLinkPanel(CloudAccountManager& manager, QString serviceAddress, UrlSink deliver, QWidget* parent = nullptr);

    // A presenter for CloudAccountManager::setLinkPresenter: presents the
    // panel over the controller (a screen) or lays it over it (a view), and
    // delivers through `deliver`, or the application object without one.
    // The address offered first comes from the defaults.
    static CloudAccountManager::LinkPresenter presenter(UserDefaults& defaults, UrlSink deliver = {});

    QFrame* card() const { return m_card; }
    QLineEdit* addressField() const { return m_address; }
    QLineEdit* accountField() const { return m_account; }
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* linkButton() const { return m_link; }
    QPushButton* cancelButton() const { return m_cancel; }
    QString message() const;
    bool isSigningIn() const { return m_signingIn; }

signals:
    void linked(const QString& serviceAddress);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildCard();
    void fillParent();
    void placeCard();
    void submit();
    void signedIn(const QString& serviceAddress, const std::optional<QUrl>& callback, const QString& error);
    void setSigningIn(bool signingIn);
    void showMessage(const QString& text, bool problem);

    QPointer<CloudAccountManager> m_manager;
    UrlSink m_deliver;
    QFrame* m_card;
    QLineEdit* m_address;
    QLineEdit* m_account;
    QLineEdit* m_password;
    QLabel* m_message;
    QPushButton* m_link;
    QPushButton* m_cancel;
    QPointer<QWidget> m_watchedParent;
    bool m_signingIn = false;
};

} // namespace platform
