// The alert registry and the glue between the cloud-sync keeper and the
// screens.
#include "core/AppDelegate.h"

#include "platform/app/NotificationCenter.h"
#include "platform/app/SchemeHandlers.h"
#include "platform/app/Timer.h"
#include "platform/ui/AlertView.h"
#include "sync/DropboxSyncHelper.h"

namespace {

constexpr double kSyncTipSeconds = 2.0;

} // namespace

void AppDelegate::setClose_PopView(platform::ButtonPrompt* prompt)
{
    m_closePopView = prompt;
}

platform::ButtonPrompt* AppDelegate::close_PopView() const
{
    return m_closePopView.data();
}

void AppDelegate::closeModalView()
{
    // Dismissing one that is no longer shown does nothing.
    if (auto* prompt = m_closePopView.data())
        prompt->dismissWithClickedButtonIndex(prompt->cancelButtonIndex(), false);
    m_closePopView = nullptr;
}

void AppDelegate::dropbox_ServToLacl_FlashDate_UI()
{
    // The prompt already open goes first: SyncTip puts its alert in the same m_closePopView slot,
    // and the older one could then no longer be closed from here.
    closeModalView();
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("dropbox_notifiction_name"));
    // The notification goes out in either case; just the tip is held back while m_havePassView is
    // 1.
    if (m_havePassView != 1)
        SyncTip();
}

void AppDelegate::SyncTip()
{
    auto* alert = new platform::AlertView(QStringLiteral("Dropbox sync successed."), QString(), nullptr,
                                          QStringLiteral("OK"));
    alert->show();
    // closeModalView works on the stored prompt, so without this line the timer would leave the
    // alert on screen.
    setClose_PopView(alert);
    platform::Timer::performAfterDelay(kSyncTipSeconds, this, [this] { closeModalView(); });
}

void AppDelegate::doAppSentLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    // A link without a scheme, such as a plain page.html, still parses as a valid relative URL, so
    // validity alone would let it through to openURL.
    if (url.isValid() && !url.scheme().isEmpty())
        platform::SchemeHandlers::openURL(url);
}

void AppDelegate::dropBoxUnLink()
{
    if (m_dropboxHelper)
        m_dropboxHelper->linkDropbox(false, nullptr);
}

bool AppDelegate::isLinkDropbox() const
{
    return m_dropboxHelper && m_dropboxHelper->isLinked();
}

void AppDelegate::setDropboxAutoSyncStart()
{
    if (m_isAppFirst != 1)
        return;
    // Cleared before the sync starts, so this works once: the call that finds 1 goes on, and the
    // next one returns above.
    m_isAppFirst = 0;
    if (m_dropboxHelper)
        m_dropboxHelper->startSync();
}
