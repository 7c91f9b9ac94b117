/*
 * Keeps a stack of controllers in the child list, root first and top last. Pushes, pops and
 * setViewControllers work out the wanted list and hand it to replaceStack, which relinks the
 * children, swaps the views, runs the appearance hooks and updates the bar. Until this
 * controller's own view is loaded only the list changes; loadView then builds the bar and content
 * area and puts in the view of whichever controller is on top.
 */
#include "platform/ui/NavigationController.h"

#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"

#include <QWidget>

namespace platform {

NavigationController::NavigationController(ViewController* rootViewController, QObject* parent)
    : ViewController(parent)
{
    if (rootViewController)
        replaceStack({rootViewController}, false);
}

void NavigationController::loadView()
{
    auto* root = new QWidget;
    m_bar = new NavigationBar(root);
    m_content = new QWidget(root);
    m_content->setObjectName("navigationContent");
    // At the root a pop does nothing, so a stray request is harmless.
    connect(m_bar, &NavigationBar::backRequested, this, [this] { popViewController(true); });
    setView(root);
    m_bar->setVisible(!m_barHidden);
    // Controllers pushed before the view was loaded have only been listed, so the top one's view
    // is put in here; viewDidLayoutSubviews below gives it its size.
    if (ViewController* top = topViewController()) {
        top->view()->setParent(m_content);
        top->view()->show();
    }
    updateBar();
    viewDidLayoutSubviews();
}

// The bar is made in loadView, so the view is asked for first.
NavigationBar* NavigationController::navigationBar()
{
    view();
    return m_bar;
}

ViewController* NavigationController::topViewController() const
{
    const QList<ViewController*> stack = childViewControllers();
    return stack.isEmpty() ? nullptr : stack.last();
}

// Looks one level up only: a controller presented by the presented one is not followed.
ViewController* NavigationController::visibleViewController() const
{
    ViewController* top = topViewController();
    if (!top)
        return nullptr;
    ViewController* presented = top->presentedViewController();
    return presented ? presented : top;
}

// A controller can be on the stack only once; null, the stack itself and one already on it are
// ignored.
void NavigationController::pushViewController(ViewController* controller, bool animated)
{
    QList<ViewController*> stack = childViewControllers();
    if (!controller || controller == this || stack.contains(controller))
        return;
    stack << controller;
    replaceStack(stack, animated);
}

// The root is never popped: with fewer than two controllers this returns null and changes nothing.
ViewController* NavigationController::popViewController(bool animated)
{
    QList<ViewController*> stack = childViewControllers();
    if (stack.size() < 2)
        return nullptr;
    ViewController* popped = stack.takeLast();
    replaceStack(stack, animated);
    return popped;
}

QList<ViewController*> NavigationController::popToRootViewController(bool animated)
{
    const QList<ViewController*> stack = childViewControllers();
    return stack.isEmpty() ? QList<ViewController*>() : popToViewController(stack.first(), animated);
}

// With A, B, C, D on the stack, popping to B keeps A and B and returns C and D. The result is
// empty, and the stack unchanged, when the controller is already on top or not on the stack.
QList<ViewController*> NavigationController::popToViewController(ViewController* controller, bool animated)
{
    const QList<ViewController*> stack = childViewControllers();
    const int index = stack.indexOf(controller);
    if (index < 0)
        return {};
    const QList<ViewController*> popped = stack.mid(index + 1);
    if (!popped.isEmpty())
        replaceStack(stack.mid(0, index + 1), animated);
    return popped;
}

// Null, the stack itself and repeats are dropped, the first place counting: A, B, A becomes A, B.
void NavigationController::setViewControllers(const QList<ViewController*>& controllers, bool animated)
{
    QList<ViewController*> stack;
    for (ViewController* c : controllers) {
        if (c && c != this && !stack.contains(c))
            stack << c;
    }
    replaceStack(stack, animated);
}

// Turns the present stack into the given one. Popping B from A, B runs B's will-disappear and A's
// will-appear, swaps the views, updates the bar, unlinks B, then runs B's did-disappear and A's
// did-appear. The hooks are foreign code that may delete controllers or change the stack, hence
// the guarded pointers and the fresh checks after them.
void NavigationController::replaceStack(const QList<ViewController*>& stack, bool animated)
{
    const QList<ViewController*> old = childViewControllers();
    QPointer<ViewController> oldTop = old.isEmpty() ? nullptr : old.last();
    QPointer<ViewController> newTop = stack.isEmpty() ? nullptr : stack.last();

    // The leaving controllers stay linked to the stack through their
    // will-disappear hook, so that they can still reach it (to show the bar
    // they hid, say); they are let go before their did-disappear hook.
    QList<QPointer<ViewController>> removed;
    for (ViewController* c : old) {
        if (!stack.contains(c))
            removed << c;
    }
    // Skips a controller that a hook has deleted, given to another parent or put back on the
    // stack. A second call finds nothing left to do for those already let go.
    const auto letGoRemoved = [this, &removed] {
        for (const auto& c : removed) {
            if (c && c->parentViewController() == this && !m_children.contains(c.data()))
                c->removeFromParentViewController();
        }
    };
    for (ViewController* c : stack)
        addChildViewController(c);
    // Puts the children into stack order and drops the removed ones from the list, although they
    // still have this controller as parent until letGoRemoved.
    m_children.clear();
    for (ViewController* c : stack)
        m_children << c;

    if (isViewLoaded() && oldTop != newTop) {
        // Gets the entering view ready before the old top hears that it is leaving.
        if (newTop)
            newTop->view();
        // Read once, so that each begin has its matching end even if a hook changes the
        // visibility.
        const bool onScreen = view()->isVisible();
        if (onScreen && oldTop)
            oldTop->beginAppearanceTransition(false, animated);
        if (newTop) {
            QWidget* v = newTop->view();
            if (v->parentWidget() != m_content)
                v->setParent(m_content);
            v->setGeometry(m_content->rect());
        }
        if (onScreen && newTop)
            newTop->beginAppearanceTransition(true, animated);
        // Moving a widget to a new parent hides it, so it has to be shown again.
        if (newTop) {
            newTop->view()->show();
            newTop->view()->raise();
        }
        // Left alone if a hook has already moved the view elsewhere.
        if (oldTop && oldTop->isViewLoaded() && oldTop->view()->parentWidget() == m_content) {
            oldTop->view()->hide();
            oldTop->view()->setParent(nullptr);
        }
        updateBar();
        letGoRemoved();
        if (onScreen && oldTop)
            oldTop->endAppearanceTransition();
        if (onScreen && newTop)
            newTop->endAppearanceTransition();
    } else if (isViewLoaded()) {
        // The top is the same, so no hooks run, but the controller below it may have changed and
        // with it the back caption.
        updateBar();
    }
    // Covers the paths above that swap no views.
    letGoRemoved();

    for (const auto& c : removed) {
        // One that a hook gave a new parent is still in use and is kept.
        if (c && !c->parentViewController())
            releaseAdopted(c);
    }
}

// With A, B, C on the stack the bar shows C's item with a back button for B; with A alone there is
// no back item.
void NavigationController::updateBar()
{
    if (!m_bar)
        return;
    const QList<ViewController*> stack = childViewControllers();
    NavigationItem* top = stack.isEmpty() ? nullptr : stack.last()->navigationItem();
    NavigationItem* back = stack.size() < 2 ? nullptr : stack.at(stack.size() - 2)->navigationItem();
    m_bar->setItems(back, top);
}

// Before the view is loaded only the flag is kept, and loadView applies it. Afterwards a new
// layout gives the bar's height to the content or takes it back.
void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    Q_UNUSED(animated)
    m_barHidden = hidden;
    if (m_bar) {
        m_bar->setVisible(!hidden);
        viewDidLayoutSubviews();
    }
}

// In a root view of 320 by 480 the content starts at 44 and is 436 high, or fills everything when
// the bar is hidden. Needs a loaded view, as it reads m_content.
QRect NavigationController::contentRect() const
{
    const QRect all(QPoint(0, 0), m_content->parentWidget()->size());
    return m_barHidden ? all : all.adjusted(0, NavigationBar::Height, 0, 0);
}

void NavigationController::viewDidLayoutSubviews()
{
    if (!m_bar)
        return;
    const int width = m_content->parentWidget()->width();
    m_bar->setGeometry(0, 0, width, NavigationBar::Height);
    m_content->setGeometry(contentRect());
    // The top controller's view is sized only once it sits in the content area; in the middle of a
    // swap it may not be there yet.
    if (ViewController* top = topViewController()) {
        if (top->isViewLoaded() && top->view()->parentWidget() == m_content)
            top->view()->setGeometry(m_content->rect());
    }
}

} // namespace platform
