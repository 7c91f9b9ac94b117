#pragma once

#include "platform/cloud/CloudAccountManager.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {

class UserDefaults;

// The record service's login, shown over the screen a link starts from:
// service address, account and password. A login the service accepts ends
// the panel by handing the link's callback URL (which holds no password) to
// the app's URL entry point, as the service's own login page would. The
// service's answer is awaited with the window going on.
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

    QLineEdit* addressField() const { return m_address; }
    QLineEdit* accountField() const { return m_account; }
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* linkButton() const { return m_link; }
    QPushButton* cancelButton() const { return m_cancel; }
    QString message() const;
    bool isSigningIn() const { return m_signingIn; }

signals:
    void linked(const QString& serviceAddress);

private:
    void submit();
    void signedIn(const QString& serviceAddress, const std::optional<QUrl>& callback, const QString& error);
    void setSigningIn(bool signingIn);

    QPointer<CloudAccountManager> m_manager;
    UrlSink m_deliver;
    QLineEdit* m_address;
    QLineEdit* m_account;
    QLineEdit* m_password;
    QLabel* m_message;
    QPushButton* m_link;
    QPushButton* m_cancel;
    bool m_signingIn = false;
};

} // namespace platform
