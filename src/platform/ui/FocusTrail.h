#pragma once

#include "platform/ui/FocusReturn.h"

#include <QList>
#include <QObject>

class QWidget;

namespace platform {

// The places the keyboard focus has been in one window, newest last: a
// widget with its caret and selection as it left them, or no widget at all.
// When the widget holding the focus is hidden or disabled (a panel, bubble or
// sheet closing), the focus steps back along the trail to the newest place
// still shown, instead of on to the next widget in the chain; a text field
// whose editing has ended meanwhile is no such place, and the focus then
// goes nowhere.
class FocusTrail : public QObject
{
public:
    explicit FocusTrail(QWidget* window);

    // Gives the focus back from holder to where it was before holder took
    // it, or nowhere.
    void stepBack(QWidget* holder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place
    {
        FocusReturn focus;
        bool nowhere = false;
    };

    bool inWindow(const QWidget* widget) const;
    void arrived(QWidget* widget);
    void left(QWidget* widget, Qt::FocusReason reason);
    void push(const Place& place);

    QWidget* m_window;
    QList<Place> m_places;
};

} // namespace platform
