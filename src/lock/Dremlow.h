#pragma once

#include <QObject>

class getAppLockDate;

// The activity hook: every user input event sent to any window of the app is
// timed, and the time handed to the delegate, before the event is delivered.
// One instance for the process, installed when first asked for: it is an
// event filter on the application object, which sees the input of every
// window, and a process has one application object. It keeps no state of
// its own; it reports to the idle lock of the app instance that launched last.
class Dremlow : public QObject
{
    Q_OBJECT

public:
    static Dremlow* sharedDremlow();
    // Clears the delegate if it is this one; never makes the hook.
    static void forgetDelegate(getAppLockDate* delegate);

    getAppLockDate* delegate() const { return m_delegate; }
    void setDelegate(getAppLockDate* delegate) { m_delegate = delegate; }

    // Sends the current time to the delegate.
    void showTouches();

private:
    Dremlow();
    void setupEventHandler();

    getAppLockDate* m_delegate = nullptr;
};
