/*
 * Runs the life of a screen: it makes the view on demand, links controllers into containers,
 * presents one over another and tells them when they appear or leave. Appearance is a small state
 * machine in which a begin call fires the "will" hook and an end call the "did" hook, both passed
 * on to controllers embedded in the view. Presentation and showViewIn() drive that machine around
 * their changes to the widgets. Links between controllers are QPointers, because a hook may
 * destroy a controller in the middle of a transition.
 */
#include "platform/ui/ViewController.h"

#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

// Leads from a widget back to its controller; read by forView().
const char* const kControllerProperty = "platform.viewController";
// Marks a controller that adopt() gave a parent, as opposed to one whose creator chose the parent.
const char* const kAdoptedProperty = "platform.adopted";

} // namespace

ViewController::ViewController(QObject* parent)
    : QObject(parent)
{
}

ViewController::~ViewController()
{
    // The link still compares equal to this here, because QPointers are cleared later, in
    // QObject's destructor.
    if (m_parentController)
        m_parentController->m_children.removeAll(this);
    if (m_presenting) {
        m_presenting->m_presented = nullptr;
        m_presenting->showAfterPresentation();
    }
    // What this controller presents goes with it.
    if (m_presented) {
        m_presented->m_presenting = nullptr;
        // The view is a child of the window, not of this controller's view, so it would otherwise
        // stay on screen.
        if (m_presented->m_view) {
            m_presented->m_view->hide();
            m_presented->m_view->setParent(nullptr);
        }
    }
    delete m_view.data();
}

QWidget* ViewController::view()
{
    // While loadView() runs, m_loading makes a nested view() call return null instead of
    // recursing. The flag is down again before viewDidLoad(), where view() simply returns the
    // finished view.
    if (!m_view && !m_loading) {
        m_loading = true;
        loadView();
        if (!m_view)
            setView(new QWidget);
        m_loading = false;
        viewDidLoad();
    }
    return m_view;
}

void ViewController::loadView()
{
    setView(new QWidget);
}

// Takes ownership of the new view, which the destructor deletes. A replaced view is no longer
// watched but isn't deleted here.
void ViewController::setView(QWidget* view)
{
    if (m_view == view)
        return;
    if (m_view)
        m_view->removeEventFilter(this);
    m_view = view;
    if (view) {
        view->setProperty(kControllerProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        view->installEventFilter(this);
    }
}

bool ViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Qt has already given the view its new size at this point. Passing the event on lets the view
    // handle the resize as well.
    if (watched == m_view && event->type() == QEvent::Resize)
        viewDidLayoutSubviews();
    return QObject::eventFilter(watched, event);
}

ViewController* ViewController::forView(const QWidget* view)
{
    if (!view)
        return nullptr;
    auto* controller = qobject_cast<ViewController*>(view->property(kControllerProperty).value<QObject*>());
    // A view that was replaced through setView() still carries the property, so the controller
    // must also name it as its current view.
    return (controller && controller->m_view == view) ? controller : nullptr;
}

QList<ViewController*> ViewController::embeddedControllers(QWidget* root)
{
    QList<ViewController*> found;
    if (!root)
        return found;
    QList<QWidget*> pending = root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    while (!pending.isEmpty()) {
        // Goes breadth first and stops at a controller's view: if A's view holds B's, just A is
        // listed and B hears through A. isVisibleTo() ignores whether root itself is shown, so
        // this also works before root comes on screen.
        QWidget* widget = pending.takeFirst();
        if (widget->isWindow() || !widget->isVisibleTo(root))
            continue;
        if (ViewController* controller = forView(widget)) {
            found << controller;
            continue;
        }
        pending << widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
    return found;
}

void ViewController::setTitle(const QString& title)
{
    m_title = title;
    navigationItem()->setTitle(title);
}

NavigationItem* ViewController::navigationItem()
{
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(m_title, this);
    return m_navigationItem;
}

NavigationController* ViewController::navigationController() const
{
    // Starts at the parent, so a navigation controller doesn't find itself but the nearest one
    // around it.
    for (ViewController* c = m_parentController; c; c = c->m_parentController) {
        if (auto* navigation = qobject_cast<NavigationController*>(c))
            return navigation;
    }
    return nullptr;
}

QList<ViewController*> ViewController::childViewControllers() const
{
    QList<ViewController*> children;
    for (const auto& child : m_children) {
        if (child)
            children << child.data();
    }
    return children;
}

// Links the controllers without placing the child's view. The old parent must be left first, since
// leaving clears m_parentController and would undo the new link.
void ViewController::addChildViewController(ViewController* child)
{
    if (!child || child == this || child->m_parentController == this)
        return;
    child->removeFromParentViewController();
    m_children << child;
    child->m_parentController = this;
    adopt(child);
}

// Cuts the container link alone; the view and the QObject parent stay as they are.
void ViewController::removeFromParentViewController()
{
    if (!m_parentController)
        return;
    m_parentController->m_children.removeAll(this);
    m_parentController = nullptr;
}

void ViewController::adopt(ViewController* controller)
{
    if (!controller->parent()) {
        controller->setParent(this);
        controller->setProperty(kAdoptedProperty, true);
    }
}

void ViewController::releaseAdopted(ViewController* controller)
{
    // Deletes just what this controller adopted and still holds. Deletion is deferred because the
    // call may come from one of that controller's own hooks.
    if (controller && controller->parent() == this && controller->property(kAdoptedProperty).toBool())
        controller->deleteLater();
}

void ViewController::showViewIn(QWidget* superview)
{
    if (!superview)
        return;
    QWidget* v = view();
    if (v->parentWidget() != superview)
        v->setParent(superview);
    // Qt hides a widget when its parent changes, so it has to be shown again. The window's
    // overlays are then raised back above it.
    v->show();
    v->raise();
    if (auto* w = qobject_cast<Window*>(superview))
        w->raiseOverlays();

    // isVisible() is true only when the ancestors are shown too. In a hidden superview no
    // appearance hooks run, and a view moved there from the screen gets the disappearance hooks.
    const bool onScreen = v->isVisible();
    if (onScreen != (isAppeared() || isAppearing())) {
        beginAppearanceTransition(onScreen, false);
        endAppearanceTransition();
    }
}

void ViewController::addSubviewController(ViewController* controller)
{
    if (controller && controller != this)
        controller->showViewIn(view());
}

void ViewController::removeViewFromSuperview()
{
    if (!m_view || !m_view->parentWidget())
        return;
    const bool onScreen = isAppeared() || isAppearing();
    if (onScreen)
        beginAppearanceTransition(false, false);
    // Checked again because viewWillDisappear() may have removed the view. The hook runs while the
    // view is still in place, its "did" partner after it is gone.
    if (m_view) {
        m_view->hide();
        m_view->setParent(nullptr);
    }
    if (onScreen)
        endAppearanceTransition();
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        // A repeated begin in the same direction is ignored, so the hooks don't fire twice; one in
        // the other direction takes over.
        if (isAppearing() || isAppeared())
            return;
        // Loads the view so that viewDidLoad() comes before viewWillAppear().
        view();
        m_appearance = Appearance::Appearing;
    } else {
        if (m_appearance == Appearance::Disappearing || m_appearance == Appearance::Disappeared)
            return;
        m_appearance = Appearance::Disappearing;
    }
    m_transitionAnimated = animated;

    QPointer<ViewController> self(this);
    if (appearing)
        viewWillAppear(animated);
    else
        viewWillDisappear(animated);
    if (!self)
        return;

    // Collected after the hook, so controllers it embeds are included. The list is kept so that
    // the end call reaches the same controllers even if the view tree changes meanwhile.
    m_transitionControllers.clear();
    for (ViewController* c : embeddedControllers(m_view))
        m_transitionControllers << c;
    // Loops over a copy, since a hook may start another transition and refill the member.
    const auto controllers = m_transitionControllers;
    for (const auto& c : controllers) {
        if (c)
            c->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    QPointer<ViewController> self(this);
    if (m_appearance == Appearance::Appearing) {
        // Set before the hook, so isAppeared() is already true inside viewDidAppear(). An end
        // without a matching begin does nothing.
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_transitionAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_transitionAnimated);
    } else {
        return;
    }
    if (!self)
        return;
    // Empties the member first, so a transition begun by one of these hooks keeps its own list.
    const auto controllers = std::exchange(m_transitionControllers, {});
    for (const auto& c : controllers) {
        if (c)
            c->endAppearanceTransition();
    }
}

ViewController* ViewController::rootAncestor() const
{
    auto* c = const_cast<ViewController*>(this);
    while (c->m_parentController)
        c = c->m_parentController;
    return c;
}

// The controller that presents on behalf of this one: the outermost
// container when it fills the window or is itself presented, otherwise the
// window's root controller.
ViewController* ViewController::presentationHost() const
{
    ViewController* c = rootAncestor();
    // A presented controller hosts the next one itself, which is how presentations stack.
    if (c->m_presenting)
        return c;
    Window* w = c->window();
    if (!w)
        w = Window::current();
    if (w && !(c->m_view && c->m_view->parentWidget() == w) && w->rootViewController())
        return w->rootViewController();
    return c;
}

// A host holds one presented controller at a time. The refusals below return without running
// completion.
void ViewController::presentViewController(ViewController* controller, bool animated,
                                           std::function<void()> completion)
{
    if (!controller || controller == this)
        return;
    ViewController* host = presentationHost();
    if (host->m_presented) {
        qWarning("platform: %s already presents a controller", host->metaObject()->className());
        return;
    }
    if (controller->m_presenting || controller->m_parentController) {
        qWarning("platform: a controller can be presented only from outside any container");
        return;
    }
    Window* w = host->window();
    if (!w)
        w = Window::current();
    if (!w) {
        qWarning("platform: no window to present in");
        return;
    }

    // Linked before view() is called, so viewDidLoad() can already find its presenter and, through
    // it, the window.
    host->adopt(controller);
    host->m_presented = controller;
    controller->m_presenting = host;

    QWidget* presentedView = controller->view();
    presentedView->setParent(w);
    w->fillWindow(presentedView);

    // Read before anything is shown or hidden. The "will" hooks then run before the views swap and
    // the "did" hooks after.
    const bool hostOnScreen = host->m_view && host->m_view->isVisible();
    const bool windowOnScreen = w->isVisible();
    if (hostOnScreen)
        host->beginAppearanceTransition(false, animated);
    if (windowOnScreen)
        controller->beginAppearanceTransition(true, animated);
    presentedView->show();
    presentedView->raise();
    w->raiseOverlays();
    // isHidden() tells a view hidden on purpose from one whose window isn't shown. Just a view
    // hidden here is flagged, so dismissal doesn't reveal one that was hidden before.
    if (host->m_view && !host->m_view->isHidden()) {
        host->m_view->hide();
        host->m_hiddenByPresentation = true;
    }
    if (hostOnScreen)
        host->endAppearanceTransition();
    if (windowOnScreen)
        controller->endAppearanceTransition();
    if (completion)
        completion();
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion)
{
    // If A presents B and B presents C, a call on C or B closes C, while a call on A closes B and
    // C. When nothing is presented, completion doesn't run.
    ViewController* c = rootAncestor();
    ViewController* host = nullptr;
    if (c->m_presented)
        host = c;
    else if (c->m_presenting)
        host = c->m_presenting;
    else if (presentationHost()->m_presented)
        host = presentationHost();
    if (host)
        host->dismissPresented(animated, std::move(completion));
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion)
{
    QPointer<ViewController> presented = m_presented;
    if (!presented)
        return;
    // Closes whatever lies on top first, without animation. With the window on screen this brings
    // the presented controller back to Appeared, so the check below sees it and it gets its own
    // disappearance hooks.
    if (presented->m_presented)
        presented->dismissPresented(false, {});

    const bool presentedOnScreen = presented->isAppeared() || presented->isAppearing();
    if (presentedOnScreen)
        presented->beginAppearanceTransition(false, animated);
    // Must come before the visibility test, or the host would still count as hidden and miss its
    // appearance hooks.
    showAfterPresentation();
    const bool hostOnScreen = m_view && m_view->isVisible();
    if (hostOnScreen)
        beginAppearanceTransition(true, animated);
    if (presented && presented->m_view) {
        presented->m_view->hide();
        presented->m_view->setParent(nullptr);
    }
    // Cleared before the "did" hooks, so viewDidAppear() or completion may present another
    // controller.
    m_presented = nullptr;
    if (presented) {
        presented->m_presenting = nullptr;
        if (presentedOnScreen)
            presented->endAppearanceTransition();
    }
    if (hostOnScreen)
        endAppearanceTransition();
    releaseAdopted(presented);
    if (completion)
        completion();
}

void ViewController::showAfterPresentation()
{
    if (m_hiddenByPresentation && m_view)
        m_view->show();
    m_hiddenByPresentation = false;
}

// Asks the host, so a child inside a container sees what was presented on its behalf.
ViewController* ViewController::presentedViewController() const
{
    return presentationHost()->m_presented;
}

ViewController* ViewController::presentingViewController() const
{
    return rootAncestor()->m_presenting;
}

Window* ViewController::window() const
{
    // Uses m_view directly so that asking for the window doesn't load the view. Without a view in
    // a Window, the presenter's window counts.
    if (m_view) {
        if (auto* w = qobject_cast<Window*>(m_view->window()))
            return w;
    }
    return m_presenting ? m_presenting->window() : nullptr;
}

// Falls back to the current window, then to portrait when there is none.
int ViewController::interfaceOrientation() const
{
    Window* w = window();
    if (!w)
        w = Window::current();
    return w ? w->interfaceOrientation() : InterfaceOrientationPortrait;
}

int ViewController::supportedInterfaceOrientations()
{
    return InterfaceOrientationMaskAll;
}

// The rotation hooks are empty here, so an override needn't call them.
void ViewController::willRotateToInterfaceOrientation(int orientation, double duration)
{
    Q_UNUSED(orientation)
    Q_UNUSED(duration)
}

void ViewController::willAnimateRotationToInterfaceOrientation(int orientation, double duration)
{
    Q_UNUSED(orientation)
    Q_UNUSED(duration)
}

void ViewController::didRotateFromInterfaceOrientation(int fromOrientation)
{
    Q_UNUSED(fromOrientation)
}

} // namespace platform
