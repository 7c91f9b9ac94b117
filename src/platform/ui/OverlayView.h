#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform {

// A layer over a whole host widget (normally the window) that dims what is
// below, holds one panel where its placement puts it, and reports taps on
// the dimmed area. Without a host it is a small frameless window of its own.
class OverlayView : public QWidget
{
    Q_OBJECT

public:
    using Placement = std::function<QRect(const QSize& area, const QSize& panelHint)>;

    explicit OverlayView(QWidget* host);

    void setDimColor(const QColor& color);
    QWidget* panel() const { return m_panel; }
    void setPanel(QWidget* panel);
    void setPlacement(Placement placement);
    void relayout();
    // Holds the keyboard while shown: takes the focus, Tab and Shift+Tab go
    // round its own widgets only, Return and Escape are reported, and no
    // other key reaches what lies beneath.
    void holdKeyboard();

signals:
    void backgroundTapped();
    void returnPressed();
    void escapePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool isOnBackground(const QPoint& pos) const;
    QList<QWidget*> keyboardStops() const;

    QPointer<QWidget> m_host;
    QPointer<QWidget> m_panel;
    Placement m_placement;
    QColor m_dim{0, 0, 0, 102};
    bool m_pressedOutside = false;
    bool m_holdsKeyboard = false;
};

} // namespace platform
