#pragma once

#include "platform/ui/FocusReturn.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

// Hides what lies beneath a view in its window, for as long as it covers:
// at every level from the view up to the window, the other views are hidden,
// so nothing beneath can take the keyboard focus, be read or be shown. Views
// shown beneath meanwhile (a root screen installed late, a pane coming back)
// are hidden as well; views laid above the covering view (its alerts, what
// it presents) stay. Text of this app's held as the X selection is let go.
// Lifting shows the hidden views again as they were and gives the focus back
// to the view that had it, with its caret and selection.
//
// Only visibility changes: no appearance hooks run, so screens beneath keep
// their state. A screen that must act on being covered watches its view's
// hide and show events.
class ScreenCover : public QObject
{
public:
    explicit ScreenCover(QObject* parent = nullptr);
    ~ScreenCover() override;

    // Covers with top, which must lie in a window; focusBeneath, where the
    // focus was before top came up (taken before top takes the focus), is
    // given back when the cover is lifted. A later call moves the cover to
    // another view and keeps what is hidden and where the focus goes back.
    void cover(QWidget* top, const FocusReturn& focusBeneath = {});
    void lift();
    bool isCovering() const { return !m_top.isNull(); }

    // For a view that shows nothing a cover guards (a question about the
    // app itself): every cover leaves it and what holds it shown, lays them
    // above the covering view and gives the view the keyboard, which goes
    // back to the covering view when the staying view goes.
    static void letStayOver(QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Hidden
    {
        QPointer<QWidget> view;
        QPointer<QWidget> parent;
    };

    // Hides the views of every level beside the path to the top; above the
    // path too when everything is to go, else only below it.
    void hideBeside(bool everything);
    void watch(QWidget* view);
    void hideLater();
    void raiseStaying();

    QPointer<QWidget> m_top;
    // Where the keyboard was in the covering view before a staying view took it.
    FocusReturn m_focusInTop;
    QPointer<QWidget> m_keyboardTaker;
    FocusReturn m_focusBeneath;
    QList<Hidden> m_hidden;
    QList<QPointer<QWidget>> m_watched;
    bool m_passQueued = false;
};

} // namespace platform
