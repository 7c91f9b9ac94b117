// The glue between the cloud-sync keeper and the screens, the way out of the
// app for a link, and the modal screens the app holds.
#include "app/AppDelegate.h"

#include "edit/ImagePickerController.h"
#include "platform/mail/MailComposeViewController.h"

#include "platform/app/NotificationCenter.h"
#include "platform/app/Timer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/SchemeHandlers.h"
#include "shared/SyncNotification.h"

#include <QPointer>

namespace {

constexpr double kSyncTipSeconds = 2.0;

} // namespace

void AppDelegate::dropbox_ServToLacl_FlashDate_UI()
{
    closeModalView();
    m_notifications.post(syncNotificationName());
}

void AppDelegate::dropbox_SyncTold()
{
    if (havePassView() != 1)
        SyncTip();
}

void AppDelegate::SyncTip()
{
    auto* alert = new platform::AlertView(QStringLiteral("Record Service sync successed."), QString(), nullptr,
                                          QStringLiteral("OK"));
    alert->show();
    setClose_PopView(alert);
    // Only the tip goes: what was opened meanwhile stays.
    const QPointer<platform::AlertView> tip(alert);
    platform::Timer::performAfterDelay(kSyncTipSeconds, this, [this, tip] {
        if (!tip)
            return;
        if (m_alerts.close_PopView() == tip)
            m_alerts.setClose_PopView(nullptr);
        tip->dismissWithClickedButtonIndex(tip->cancelButtonIndex(), false);
    });
}

void AppDelegate::tellFailure(const QString& title, const QString& message)
{
    for (platform::AlertView* shown : platform::AlertView::visibleAlerts())
        if (shown->title() == title && shown->message() == message)
            return;
    auto* alert = new platform::AlertView(title, message, nullptr, QStringLiteral("OK"));
    alert->show();
    setClose_PopView(alert);
}

void AppDelegate::tellSyncSaveFailed()
{
    tellFailure(QStringLiteral("Sync Failed"),
                     QStringLiteral("The synced changes could not be saved. They are tried again at the next sync."));
}

void AppDelegate::doAppSentLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty())
        platform::SchemeHandlers::openURL(url);
}

// A composer or picker the hub has dropped (closeModalView) is not reused.
platform::MailComposeViewController* AppDelegate::appMailController()
{
    if (!m_mailController || m_alerts.modalScreen(AlertRegistry::MailComposer) != m_mailController)
        setAppMailController(new platform::MailComposeViewController(this));
    return m_mailController;
}

void AppDelegate::setAppMailController(platform::MailComposeViewController* composer)
{
    // A composer dropped from the slot while not on screen goes with it.
    if (m_mailController && m_mailController != composer && !m_mailController->presentingViewController())
        m_mailController->deleteLater();
    m_mailController = composer;
    m_alerts.setModalScreen(AlertRegistry::MailComposer, composer);
}

ImagePickerController* AppDelegate::m_pickerController()
{
    if (!m_picker || m_alerts.modalScreen(AlertRegistry::ImagePicker) != m_picker) {
        if (m_picker && !m_picker->presentingViewController())
            m_picker->deleteLater();
        m_picker = new ImagePickerController(this);
        m_alerts.setModalScreen(AlertRegistry::ImagePicker, m_picker);
    }
    return m_picker;
}
