#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace platform {
class Button;
}

// The small edit menu over a shown value: a row of buttons ("Copy", "Open",
// "Open in safari") pointing at the label. A tap on a button chooses it; a
// tap anywhere else closes the menu without a choice.
class ValueMenu : public QWidget
{
    Q_OBJECT

public:
    // Shows the items over label inside host; replaces a menu shown before.
    static ValueMenu* showFor(QLabel* label, const QStringList& items, QWidget* host);
    // The menu shown now in host, if any.
    static ValueMenu* shownIn(QWidget* host);

    QStringList items() const { return m_items; }
    platform::Button* button(int index) const;
    void choose(int index);
    void close();

signals:
    void chosen(int index);

private:
    ValueMenu(const QStringList& items, QWidget* backdrop);

    QStringList m_items;
    QList<platform::Button*> m_buttons;
    QPointer<QWidget> m_backdrop;
};
