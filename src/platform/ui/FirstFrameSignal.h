#pragma once

#include <QObject>

class QWidget;

namespace platform {

// Tells a watching process when the window has painted its first frame: with
// VELKIN_FIRST_FRAME_FD naming an open descriptor, one byte is written to it
// after the window first paints and the descriptor is closed. Without the
// variable nothing is watched.
class FirstFrameSignal : public QObject
{
    Q_OBJECT

public:
    static void installFromEnvironment(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstFrameSignal(QWidget* window, int descriptor);

    int m_descriptor;
};

} // namespace platform
