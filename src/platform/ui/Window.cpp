/*
 * Runs the app's top-level window: it swaps root controllers, keeps full-size layers fitted to the
 * window and turns it between orientations. Dynamic properties on the child widgets mark which
 * ones fill the window and which are overlays, and the layout and raising code finds them by those
 * marks. Showing the window lays out the layers, tells the embedded controllers that they appear
 * and starts the wait for the first frame. Controllers can be deleted by the callbacks they
 * receive, so guarded pointers are held across those calls.
 */
#include "platform/ui/Window.h"

#include "platform/ui/FocusTrail.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace platform {

namespace {

const char* const kFillsWindow = "platform.fillsWindow";
const char* const kOverlay = "platform.overlay";
const char* const kAdopted = "platform.adopted";
constexpr double kRotationDuration = 0.3;

// Kept in order of creation, which current() relies on when it searches from the back.
QList<QPointer<Window>>& windows()
{
    static QList<QPointer<Window>> list;
    return list;
}

} // namespace

Window::Window(const QSize& pointSize, QWidget* parent)
    : QWidget(parent)
    , m_orientation(pointSize.width() > pointSize.height() ? InterfaceOrientationLandscapeRight
                                                           : InterfaceOrientationPortrait)
    , m_focusTrail(new FocusTrail(this))
{
    setFixedSize(pointSize);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    windows().append(this);
    // The shorter side decides, so both tablet shapes qualify: 1024 by 768 gives 768, which meets
    // the limit, while a 320 by 568 phone gets no shortcut.
    if (qMin(pointSize.width(), pointSize.height()) >= tabletSize(false).width()) {
        auto* turn = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
        connect(turn, &QShortcut::activated, this, &Window::rotate);
    }
}

Window::~Window()
{
    windows().removeAll(this);
}

Window* Window::current()
{
    for (auto it = windows().crbegin(); it != windows().crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

QSize Window::mainScreenSize()
{
    Window* w = current();
    return w ? w->size() : phoneSize(true);
}

qreal Window::legibleScale(const QSize& pointSize, const QSize& available)
{
    if (pointSize.isEmpty() || available.isEmpty())
        return 1.0;
    // A tenth of the screen is left free, then the scale is rounded down to a quarter. For 320 by
    // 568 points on 1920 by 1080, the height limits it: 1080 / 568 * 0.9 is about 1.71, which
    // becomes 1.5.
    const qreal fit = qMin(qreal(available.width()) / pointSize.width(),
                           qreal(available.height()) / pointSize.height()) * 0.9;
    return qMax(1.0, std::floor(fit * 4) / 4);
}

ViewController* Window::rootViewController() const
{
    return m_root;
}

// Replaces the root in a fixed order: the new view is parented and sized, both controllers hear
// that the transition begins, the views are exchanged, m_root changes, and only then do both hear
// that it ended. A hidden window skips the appearance calls, since showEvent makes them later.
// Null just removes the old root.
void Window::setRootViewController(ViewController* controller)
{
    if (controller == m_root)
        return;
    QPointer<ViewController> old = m_root;
    const bool onScreen = isVisible();

    QWidget* newView = nullptr;
    if (controller) {
        // Only a controller without a parent is adopted. The mark is what later allows this method
        // to delete it; one owned elsewhere is left to its owner.
        if (!controller->parent()) {
            controller->setParent(this);
            controller->setProperty(kAdopted, true);
        }
        newView = controller->view();
        if (newView->parentWidget() != this)
            newView->setParent(this);
        fillWindow(newView);
    }
    if (onScreen && old)
        old->beginAppearanceTransition(false, false);
    if (onScreen && controller)
        controller->beginAppearanceTransition(true, false);
    // A view given a new parent is hidden until shown. Lowering it puts it beneath the overlays
    // and the views already laid on the window.
    if (newView) {
        newView->show();
        newView->lower();
    }
    if (old && old->isViewLoaded() && old->view()->parentWidget() == this) {
        old->view()->hide();
        old->view()->setParent(nullptr);
    }
    m_root = controller;
    if (onScreen && old)
        old->endAppearanceTransition();
    if (onScreen && controller)
        controller->endAppearanceTransition();
    // Deletion waits for the event loop, so a root may be replaced from within one of its own
    // methods.
    if (old && old->parent() == this && old->property(kAdopted).toBool())
        old->deleteLater();
}

void Window::makeKeyAndVisible()
{
    show();
    raise();
    activateWindow();
    appearLayers();
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layoutLayers();
    appearLayers();
    // The native window exists by now. Showing again before the first frame does not double the
    // filter, because Qt keeps one entry per filter object.
    if (!m_framePainted && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    // The window paints while the expose is handled: tell right after it.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // The zero timer fires once control is back in the event loop, after the expose was
        // handled. The flag is tested again there so that the signal is emitted only once.
        QTimer::singleShot(0, this, [this] {
            if (m_framePainted)
                return;
            m_framePainted = true;
            emit firstFramePainted();
        });
    }
    return QWidget::eventFilter(watched, event);
}

// Qt moves the focus on to the next widget in the chain when the widget that
// holds it is hidden or disabled, as if Tab were pressed (a line edit then
// selects all). The focus goes back to where it was instead.
bool Window::focusNextPrevChild(bool next)
{
    QWidget* holder = focusWidget();
    if (holder && (!holder->isVisible() || !holder->isEnabled())) {
        m_focusTrail->stepBack(holder);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

// Runs from showEvent and again from makeKeyAndVisible, so controllers can be asked twice in a row
// when a hidden window is shown that way. The guard covers a controller deleted while it handles
// the first call.
void Window::appearLayers()
{
    for (ViewController* c : ViewController::embeddedControllers(this)) {
        QPointer<ViewController> guard(c);
        c->beginAppearanceTransition(true, false);
        if (guard)
            c->endAppearanceTransition();
    }
}

void Window::addSubviewController(ViewController* controller)
{
    if (!controller)
        return;
    QWidget* v = controller->view();
    if (v->parentWidget() != this)
        v->setParent(this);
    fillWindow(v);
    controller->showViewIn(this);
}

void Window::fillWindow(QWidget* view)
{
    view->setProperty(kFillsWindow, true);
    view->setGeometry(rect());
}

void Window::markAsOverlay(QWidget* overlay)
{
    overlay->setProperty(kOverlay, true);
    overlay->setProperty(kFillsWindow, true);
}

void Window::raiseOverlays()
{
    // A copy is walked because raise() reorders the window's own child list. Raising in list order
    // keeps the overlays' order among themselves.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->property(kOverlay).toBool())
            w->raise();
    }
}

void Window::layoutLayers()
{
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->property(kFillsWindow).toBool())
            w->setGeometry(rect());
    }
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLayers();
}

QList<ViewController*> Window::controllersOnScreen() const
{
    QList<ViewController*> found;
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        ViewController* c = ViewController::forView(w);
        // isVisibleTo(this) ignores whether the window itself is shown, so controllers are also
        // found while it is hidden.
        if (c && !w->isWindow() && w->isVisibleTo(this))
            found << c;
    }
    return found;
}

bool Window::setInterfaceOrientation(int orientation)
{
    if (orientation < InterfaceOrientationPortrait || orientation > InterfaceOrientationLandscapeLeft
        || orientation == m_orientation)
        return false;
    // The root needs both to allow turning and to list the wanted orientation in its mask. Without
    // a root, every orientation in range is accepted.
    if (m_root && (!m_root->shouldAutorotate()
                   || !(m_root->supportedInterfaceOrientations() & orientationMask(orientation))))
        return false;

    const int from = m_orientation;
    // The list is taken once, before anything changes, so the same controllers hear all three
    // steps, except those deleted on the way.
    QList<QPointer<ViewController>> told;
    for (ViewController* c : controllersOnScreen())
        told << c;
    for (const auto& c : told) {
        if (c)
            c->willRotateToInterfaceOrientation(orientation, kRotationDuration);
    }
    m_orientation = orientation;
    // A turn between two orientations of the same shape keeps the size but still informs the
    // controllers. Otherwise 768 by 1024 becomes 1024 by 768. Qt holds back the resize event of a
    // hidden window, so the layers are laid out here, before the controllers' animation step.
    if (isLandscapeOrientation(from) != isLandscapeOrientation(orientation)) {
        setFixedSize(size().transposed());
        layoutLayers();
    }
    for (const auto& c : told) {
        if (c)
            c->willAnimateRotationToInterfaceOrientation(orientation, kRotationDuration);
    }
    for (const auto& c : told) {
        if (c)
            c->didRotateFromInterfaceOrientation(from);
    }
    emit interfaceOrientationChanged(orientation);
    return true;
}

// Going back and forth does not restore LandscapeLeft: it turns to Portrait, and the next call
// gives LandscapeRight.
bool Window::rotate()
{
    return setInterfaceOrientation(isLandscapeOrientation(m_orientation) ? InterfaceOrientationPortrait
                                                                        : InterfaceOrientationLandscapeRight);
}

} // namespace platform
