#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

namespace platform {

// Catches a press of the window that lands in an area but off one spared
// widget, before any widget sees it, so nothing under it takes the focus or
// acts; the moves and the release of a caught press are caught as well. A
// table uses it to let a tap beside a shown Delete only take the Delete away.
class PressCatcher : public QObject
{
    Q_OBJECT

public:
    explicit PressCatcher(QWidget* area);

    // Catches from now on, sparing the widget spared names at each press
    // (none: spares nothing) and what lies inside it.
    void start(std::function<QWidget*()> spared);
    // Catches nothing more; a caught press still has its release caught.
    void stop();

signals:
    void caught();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void unwatch();

    QWidget* m_area;
    std::function<QWidget*()> m_spared;
    QPointer<QWindow> m_window;
    bool m_catching = false;
    bool m_holdingPress = false;
};

} // namespace platform
