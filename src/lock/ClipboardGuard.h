#pragma once

#include "platform/app/Timer.h"

#include <QObject>
#include <QString>

class Session;
class StoreStack;

// Clipboard clearing: a value copied from an item leaves the pasteboard after
// the delay chosen in the settings row, provided the pasteboard still holds
// that value; a clear still pending when the app quits happens then.
class ClipboardGuard : public QObject
{
    Q_OBJECT

public:
    ClipboardGuard(StoreStack& store, const Session& session, QObject* parent = nullptr);

    // Puts a value on the pasteboard and, when clearing is on, clears it
    // after the chosen delay, unless the pasteboard holds something else by then.
    void copyToClipboard(const QString& text);
    // The tick of the one-second clipboard timer.
    void doClearClipboardTimer();
    // A clear still pending happens now (at quit, at erase-all).
    void clearPendingClipboard();

    platform::Timer& clipboardTimer() { return m_clipboardTimer; }
    void setClipboardTimer(platform::Timer timer) { m_clipboardTimer = std::move(timer); }

private:
    StoreStack& m_store;
    const Session& m_session;
    platform::Timer m_clipboardTimer;
    QString m_clipboardValue; // what the app last put on the pasteboard for clearing
};
