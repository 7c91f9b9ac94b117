#pragma once

#include "settings/AppdateDelegate.h"
#include "settings/SettingContext.h"
#include "platform/mail/MailComposeViewControllerDelegate.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/IndexPath.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

// What the phone and tablet settings screens share: their six rows, what a
// tap on each does, the feedback mail and the answers to the update check.
class SettingLogic : public QObject,
                     public AppdateDelegate,
                     public platform::AlertViewDelegate,
                     public platform::MailComposeViewControllerDelegate
{
    Q_OBJECT

public:
    enum class Row { Security, Sync, Rate, Feedback, MoreApps, Update };
    static constexpr int UpdateAlertTag = 10;

    // screen: the settings screen, whose navigation stack the rows push onto.
    // moreAppController makes the device's more-apps page.
    SettingLogic(const SettingContext& context, platform::ViewController* screen,
                 std::function<platform::ViewController*()> moreAppController);

    static Row rowAt(const platform::IndexPath& indexPath);
    // Rows that open another screen carry the arrow.
    static bool opensScreen(Row row);
    // "Ver " and the bundle version.
    static QString versionText();

    const SettingContext& context() const { return m_context; }
    void didSelectRow(Row row);

    // Pushes a new screen, animated or not; nothing without a stack or a screen.
    void push(platform::ViewController* controller, bool animated);
    void openStorePage();
    // The feedback row: the composer, or "No Mail Accounts".
    void sendFeedback();
    // A fresh composer filled with the feedback mail, held in the app's slot.
    void setSettingMail(platform::MailComposeViewControllerDelegate* delegate);
    void checkForUpdate();
    bool m_isPopError() const { return m_popError; }

    void appdateComplete_updateAvailable(const QJsonObject& appInfo, bool updateAvailable) override;
    void appdateFailed_errorStr(const AppdateError& error, const QString& errorStr) override;
    void alertView_clickedButtonAtIndex(platform::AlertView* alertView, int buttonIndex) override;
    void mailComposeController(platform::MailComposeViewController* controller, platform::MailComposeResult result,
                               const QString& error) override;

private:
    void showAlert(const QString& title, const QString& message, platform::AlertViewDelegate* delegate,
                   const QString& cancel, const QStringList& others = {}, int tag = 0);

    SettingContext m_context;
    QPointer<platform::ViewController> m_screen;
    std::function<platform::ViewController*()> m_moreAppController;
    bool m_popError = false;
};
