/*
 * Hides the views beside a covering view at each level up to its window, and shows them again on
 * lifting. cover() notes and clears the focus, runs hideBeside() and then lets registered staying
 * views rise and take the keyboard. The event filter put on the visited views only observes: a
 * child widget added or a view shown queues another hiding pass. lift() drops m_top first, which
 * makes the filter idle, then undoes the rest from m_hidden and m_focusBeneath. The staying views
 * are shared by all covers.
 */
#include "platform/ui/ScreenCover.h"

#include <QChildEvent>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

// Dropping destroyed views at each access lets the loops below use the pointers without a null
// check.
QList<QPointer<QWidget>>& stayingViews()
{
    static QList<QPointer<QWidget>> views;
    views.removeAll(nullptr);
    return views;
}

bool holdsStayingView(const QWidget* view)
{
    for (const QPointer<QWidget>& staying : stayingViews()) {
        if (staying == view || view->isAncestorOf(staying))
            return true;
    }
    return false;
}

bool insideStayingView(const QWidget* widget)
{
    for (const QPointer<QWidget>& staying : stayingViews()) {
        if (staying == widget || staying->isAncestorOf(widget))
            return true;
    }
    return false;
}

} // namespace

void ScreenCover::letStayOver(QWidget* view)
{
    if (view && !stayingViews().contains(view))
        stayingViews().append(view);
}

ScreenCover::ScreenCover(QObject* parent)
    : QObject(parent)
{
}

ScreenCover::~ScreenCover()
{
    lift();
}

void ScreenCover::cover(QWidget* top, const FocusReturn& focusBeneath)
{
    if (!top || !top->parentWidget())
        return;
    // Read before m_top is set, since isCovering() goes by m_top; a later cover must not replace
    // the focus to give back.
    const bool first = !isCovering();
    QWidget* focused = focusBeneath.widget();
    if (first && focused && focused != top && !top->isAncestorOf(focused))
        m_focusBeneath = focusBeneath;
    m_top = top;
    // The focus beneath goes nowhere while covered, not back along its trail.
    QWidget* holder = top->window()->focusWidget();
    if (holder && holder != top && !top->isAncestorOf(holder) && !insideStayingView(holder))
        holder->clearFocus();
    hideBeside(first);
    raiseStaying();
    // Text selected beneath would stay readable as the X selection.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
    // A hidden view keeps the focus when nothing else takes it.
    QWidget* focus = top->window()->focusWidget();
    if (focus && focus != top && !top->isAncestorOf(focus) && !focus->isVisible())
        focus->clearFocus();
}

void ScreenCover::lift()
{
    m_top = nullptr;
    m_focusInTop = {};
    for (const QPointer<QWidget>& view : std::exchange(m_watched, {})) {
        if (view)
            view->removeEventFilter(this);
    }
    for (const Hidden& hidden : std::exchange(m_hidden, {})) {
        // A view moved to another parent meanwhile is left as it is.
        if (hidden.view && hidden.parent && hidden.view->parentWidget() == hidden.parent)
            hidden.view->show();
    }
    std::exchange(m_focusBeneath, {}).giveBack();
}

// Climbs from m_top to the window, hiding the siblings of the path at each level. Children are in
// stacking order, later ones on top: with children A, path, B, the first pass hides A and B, later
// passes only A, since B's index 2 is above the path's 1.
void ScreenCover::hideBeside(bool everything)
{
    QWidget* path = m_top;
    for (QWidget* level = path->parentWidget(); level; path = level, level = level->parentWidget()) {
        watch(level);
        const QObjectList children = level->children();
        const qsizetype pathIndex = children.indexOf(path);
        for (qsizetype i = 0; i < children.size(); ++i) {
            auto* view = qobject_cast<QWidget*>(children.at(i));
            if (!view || view == path || view->isWindow())
                continue;
            // Watched even if hidden now, so that showing it later is noticed.
            watch(view);
            if (view->isHidden() || (!everything && i > pathIndex) || holdsStayingView(view))
                continue;
            view->hide();
            m_hidden.append(Hidden{view, level});
        }
        if (level->isWindow())
            break;
    }
}

void ScreenCover::raiseStaying()
{
    QWidget* keyboard = nullptr;
    QWidget* path = m_top;
    for (QWidget* level = path->parentWidget(); level; path = level, level = level->parentWidget()) {
        // A copy, because raise() reorders the parent's children.
        const QObjectList children = level->children();
        for (QObject* child : children) {
            auto* view = qobject_cast<QWidget*>(child);
            if (view && view != path && !view->isWindow() && !view->isHidden() && holdsStayingView(view))
                view->raise();
        }
        if (level->isWindow())
            break;
    }
    // With several staying views shown in this window, the last registered gets the keyboard.
    for (const QPointer<QWidget>& staying : stayingViews()) {
        // The window itself may not be shown yet, at launch.
        if (staying->window() == m_top->window() && staying->isVisibleTo(staying->window()))
            keyboard = staying;
    }
    if (!keyboard)
        return;
    QWidget* had = m_top->window()->focusWidget();
    if (had && m_top->isAncestorOf(had))
        m_focusInTop = FocusReturn(had);
    QWidget* last = keyboard->focusWidget();
    (last ? last : keyboard)->setFocus(Qt::OtherFocusReason);
    // The same view taking the keyboard again already has its connection.
    if (m_keyboardTaker == keyboard)
        return;
    m_keyboardTaker = keyboard;
    connect(keyboard, &QObject::destroyed, this, [this] {
        // A focus that has meanwhile moved to a visible widget is left there.
        QWidget* now = m_top ? m_top->window()->focusWidget() : nullptr;
        if (!now || !now->isVisible())
            m_focusInTop.giveBack();
    });
}

void ScreenCover::watch(QWidget* view)
{
    if (m_watched.contains(view))
        return;
    m_watched.append(view);
    view->installEventFilter(this);
}

// Gathers any number of triggers into one pass. It is queued because an added child may still be
// under construction when ChildAdded arrives.
void ScreenCover::hideLater()
{
    if (m_passQueued)
        return;
    m_passQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_passQueued = false;
            // The cover may have been lifted, or its view destroyed, before the queued pass runs.
            if (m_top && m_top->parentWidget())
                hideBeside(false);
        },
        Qt::QueuedConnection);
}

bool ScreenCover::eventFilter(QObject* watched, QEvent* event)
{
    if (isCovering()) {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) {
                watch(static_cast<QWidget*>(child));
                hideLater();
            }
        } else if (event->type() == QEvent::Show && watched != m_top) {
            hideLater();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
