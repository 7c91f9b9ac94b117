// Clipboard clearing: a value copied from an item leaves the pasteboard after
// the delay chosen in the settings row, provided the pasteboard still holds
// that value; a clear still pending when the app quits happens then.
#include "core/AppDelegate.h"

#include "core/model/Setting.h"
#include "lock/LockClock.h"
#include "platform/app/Clock.h"
#include "platform/app/Pasteboard.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// float1: 30 means thirty seconds, any other value that many minutes.
qint64 clearingDelaySeconds(qint64 float1)
{
    return float1 == 30 ? 30 : float1 * 60;
}

} // namespace

void AppDelegate::copyToClipboard(const QString& text)
{
    platform::Pasteboard::setString(text);
    clipboardTimer().invalidate();
    m_clipboardValue.clear();
    const auto setting = appSetting();
    if (!setting || setting->float1() == 0)
        return;
    m_clipboardValue = text;
    setting->setDate1(platform::Clock::now());
    managedObjectContext()->save();
    setClipboardTimer(platform::Timer::scheduled(1.0, true, [this] { doClearClipboardTimer(); }));
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &AppDelegate::clearPendingClipboard, Qt::UniqueConnection);
}

void AppDelegate::doClearClipboardTimer()
{
    const auto setting = appSetting();
    if (!setting || setting->float1() == 0 || !setting->date1().isValid()) {
        // Clearing was turned off: the pasteboard keeps the value.
        clipboardTimer().invalidate();
        m_clipboardValue.clear();
        return;
    }
    const qint32 seconds = static_cast<qint32>(wholeSecondsBetween(setting->date1(), platform::Clock::now()));
    if (std::llabs(seconds) < clearingDelaySeconds(setting->float1()))
        return;
    clearPendingClipboard();
}

void AppDelegate::clearPendingClipboard()
{
    if (!clipboardTimer().isValid())
        return;
    clipboardTimer().invalidate();
    if (platform::Pasteboard::holdsString(m_clipboardValue))
        platform::Pasteboard::setString(QStringLiteral(""));
    m_clipboardValue.clear();
    const auto setting = appSetting();
    if (setting && !setting->isGone() && setting->date1().isValid()) {
        setting->setDate1(QDateTime());
        managedObjectContext()->save();
    }
}
