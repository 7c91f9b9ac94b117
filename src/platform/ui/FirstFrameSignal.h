#pragma once

#include <QObject>

namespace platform {

class Window;

// Tells a watching process when the window has painted its first frame: with
// VELKIN_FIRST_FRAME_FD naming an open descriptor, one byte is written to it
// after the window first paints and the descriptor is closed. Without the
// variable nothing is watched.
class FirstFrameSignal : public QObject
{
    Q_OBJECT

public:
    static void installFromEnvironment(Window* window);

private:
    FirstFrameSignal(Window* window, int descriptor);
    void signal();

    int m_descriptor;
};

} // namespace platform
