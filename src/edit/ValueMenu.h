#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace platform {
class Button;
}

// The small edit menu over a shown value: a dark rounded bubble with a row
// of buttons ("Copy", "Open", "Open in safari") whose pointer touches the
// value label, above it when there is room, else below. A tap on a button
// chooses it; a tap anywhere else or Escape closes the menu without a
// choice.
class ValueMenu : public QWidget
{
    Q_OBJECT

public:
    // Shows the items at label inside host; replaces a menu shown before.
    static ValueMenu* showFor(QLabel* label, const QStringList& items, QWidget* host);
    // The menu shown now in host, if any.
    static ValueMenu* shownIn(QWidget* host);

    QStringList items() const { return m_items; }
    platform::Button* button(int index) const;
    // The bubble's body without its pointer, in the menu's coordinates.
    QRect bodyRect() const;
    bool pointsDown() const { return m_pointsDown; }
    void choose(int index);
    void close();

    static constexpr int pointerHeight = 8;

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ValueMenu(const QStringList& items, QWidget* backdrop);
    // Room for the pointer below (pointing down at a label under the menu) or above.
    void setPointsDown(bool down);

    QStringList m_items;
    QList<platform::Button*> m_buttons;
    QHBoxLayout* m_layout;
    QPointer<QWidget> m_backdrop;
    bool m_pointsDown = true;
    // The pointer's tip, in the menu's coordinates.
    int m_pointerX = 0;
};
