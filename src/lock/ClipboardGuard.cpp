// Clipboard clearing: a value copied from an item leaves the pasteboard after
// the delay chosen in the settings row, provided the pasteboard still holds
// that value; a clear still pending when the app quits happens then.
#include "lock/ClipboardGuard.h"

#include "core/Session.h"
#include "core/StoreStack.h"

#include "core/model/Setting.h"
#include "lock/LockClock.h"
#include "platform/app/Clock.h"
#include "platform/ui/Pasteboard.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// float1: 30 means thirty seconds, any other value that many minutes.
qint64 clearingDelaySeconds(qint64 float1)
{
    return float1 == 30 ? 30 : float1 * 60;
}

} // namespace

ClipboardGuard::ClipboardGuard(StoreStack& store, const Session& session, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_session(session)
{
}

void ClipboardGuard::copyToClipboard(const QString& text)
{
    platform::Pasteboard::setString(text);
    m_clipboardTimer.invalidate();
    m_clipboardValue.clear();
    const auto setting = m_session.appSetting();
    if (!setting || setting->float1() == 0)
        return;
    m_clipboardValue = text;
    setting->setDate1(platform::Clock::now());
    m_store.managedObjectContext()->save();
    m_clipboardTimer = platform::Timer::scheduled(1.0, true, [this] { doClearClipboardTimer(); });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &ClipboardGuard::clearPendingClipboard, Qt::UniqueConnection);
}

void ClipboardGuard::doClearClipboardTimer()
{
    const auto setting = m_session.appSetting();
    if (!setting || setting->float1() == 0 || !setting->date1().isValid()) {
        // Clearing was turned off: the pasteboard keeps the value.
        m_clipboardTimer.invalidate();
        m_clipboardValue.clear();
        return;
    }
    const qint32 seconds = static_cast<qint32>(wholeSecondsBetween(setting->date1(), platform::Clock::now()));
    if (std::llabs(seconds) < clearingDelaySeconds(setting->float1()))
        return;
    clearPendingClipboard();
}

void ClipboardGuard::clearPendingClipboard()
{
    if (!m_clipboardTimer.isValid())
        return;
    m_clipboardTimer.invalidate();
    if (platform::Pasteboard::holdsString(m_clipboardValue))
        platform::Pasteboard::setString(QStringLiteral(""));
    m_clipboardValue.clear();
    const auto setting = m_session.appSetting();
    if (setting && !setting->isGone() && setting->date1().isValid()) {
        setting->setDate1(QDateTime());
        m_store.managedObjectContext()->save();
    }
}
