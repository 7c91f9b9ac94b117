/*
 * Shows a controller's view in an arrowed frame beside an anchor rectangle, on an overlay laid
 * over the host window. Presenting stores the anchor in window coordinates, builds overlay and
 * frame, then puts the content in; the placement callback given to the overlay runs place(), which
 * picks a side, sizes the frame and aims its arrow. A tap on the background asks the delegate
 * before dismissing, while dismissal by code skips it. Popovers on show are kept in one
 * process-wide list, which presenting and dismissing update together with m_visible.
 */
#include "platform/ui/Popover.h"

#include "platform/ui/OverlayView.h"
#include "platform/ui/PopoverDelegate.h"
#include "platform/ui/PopoverFrame.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <QWidget>

namespace platform {

namespace {

constexpr int kPopoverMargin = 10;

QList<QPointer<Popover>>& shownPopovers()
{
    static QList<QPointer<Popover>> popovers;
    return popovers;
}

// The arrow sits on the frame's edge nearest the anchor, so an arrow pointing up is on the frame's
// top and the frame lies below the anchor.
PopoverFrame::Side sideFor(int direction)
{
    switch (direction) {
    case Popover::ArrowDirectionUp: return PopoverFrame::Side::Top;
    case Popover::ArrowDirectionDown: return PopoverFrame::Side::Bottom;
    case Popover::ArrowDirectionLeft: return PopoverFrame::Side::Left;
    case Popover::ArrowDirectionRight: return PopoverFrame::Side::Right;
    default: return PopoverFrame::Side::None;
    }
}

// Room beside the anchor for a frame whose arrow points the given way.
QSize roomFor(int direction, const QRect& anchor, const QSize& area)
{
    const int fullWidth = area.width() - 2 * kPopoverMargin;
    const int fullHeight = area.height() - 2 * kPopoverMargin;
    switch (direction) {
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: in an area 768 high
    // with the anchor's bottom at 79, 768 - 10 - 79 - 1 leaves 678 rows below it.
    case Popover::ArrowDirectionUp: return QSize(fullWidth, area.height() - kPopoverMargin - anchor.bottom() - 1);
    case Popover::ArrowDirectionDown: return QSize(fullWidth, anchor.top() - kPopoverMargin);
    case Popover::ArrowDirectionLeft: return QSize(area.width() - kPopoverMargin - anchor.right() - 1, fullHeight);
    case Popover::ArrowDirectionRight: return QSize(anchor.left() - kPopoverMargin, fullHeight);
    default: return QSize();
    }
}

} // namespace

Popover::Popover(ViewController* content, QObject* parent)
    : QObject(parent)
{
    setContentViewController(content);
}

Popover::~Popover()
{
    // Cleared first, so the overlay's destroyed handler finds nothing to do when the overlay is
    // deleted below.
    m_visible = false;
    shownPopovers().removeAll(this);
    // A widget deletes its children, so a content view still in the frame is detached before the
    // frame can take it along.
    if (m_content && m_content->isViewLoaded() && m_frame && m_content->view()->parentWidget() == m_frame)
        m_content->view()->setParent(nullptr);
    delete m_overlay.data();
}

ViewController* Popover::contentViewController() const
{
    return m_content;
}

void Popover::setContentViewController(ViewController* content, bool animated)
{
    Q_UNUSED(animated)
    if (m_content == content)
        return;
    if (m_visible && m_content)
        m_content->removeViewFromSuperview();
    m_content = content;
    // Only a controller without a parent is adopted; one owned elsewhere keeps its owner.
    if (content && !content->parent())
        content->setParent(this);
    if (m_visible && content)
        content->showViewIn(m_frame);
    if (m_overlay)
        m_overlay->relayout();
}

void Popover::setPopoverContentSize(const QSize& size, bool animated)
{
    Q_UNUSED(animated)
    m_contentSize = size;
    if (m_overlay)
        m_overlay->relayout();
}

PopoverFrame* Popover::frame() const
{
    return m_frame;
}

QList<Popover*> Popover::visiblePopovers()
{
    QList<Popover*> popovers;
    for (const auto& popover : std::as_const(shownPopovers())) {
        if (popover)
            popovers << popover.data();
    }
    return popovers;
}

void Popover::presentPopoverFromRect(const QRect& rect, QWidget* view, int permittedArrowDirections, bool animated)
{
    Q_UNUSED(animated)
    if (m_visible)
        dismissPopoverAnimated(false);
    QWidget* host = view ? view->window() : Window::current();
    if (!host)
        return;
    m_anchor = view ? QRect(view->mapTo(host, rect.topLeft()), rect.size()) : rect;
    // The mask turns ArrowDirectionUnknown (-1) into 15, every side; a value with none of the four
    // bits gives 0 and falls back to every side too.
    m_permitted = permittedArrowDirections & ArrowDirectionAny;
    if (m_permitted == 0)
        m_permitted = ArrowDirectionAny;

    m_overlay = new OverlayView(host);
    m_overlay->setDimColor(Qt::transparent);
    m_frame = new PopoverFrame;
    m_overlay->setPanel(m_frame);
    m_overlay->setPlacement([this](const QSize& area, const QSize&) { return place(area); });
    connect(m_overlay, &OverlayView::backgroundTapped, this, &Popover::backgroundTapped);
    // The window went with the popover on it.
    connect(m_overlay, &QObject::destroyed, this, [this] {
        if (m_visible) {
            m_visible = false;
            shownPopovers().removeAll(this);
        }
    });
    m_visible = true;
    shownPopovers().append(this);
    m_overlay->show();
    m_overlay->raise();
    if (auto* window = qobject_cast<Window*>(host))
        window->raiseOverlays();
    if (m_content)
        m_content->showViewIn(m_frame);
    m_overlay->relayout();
}

// Tries the permitted sides in a fixed order and takes the first with room for the whole frame.
// With 320x480 content, a 1024x768 area and a 40x30 anchor at (100, 50), an up arrow needs 332x505
// and has 1004x678, so it is chosen; the frame lands at (10, 80) with its arrow at 109.
QRect Popover::place(const QSize& area)
{
    static const int order[] = {ArrowDirectionUp, ArrowDirectionDown, ArrowDirectionLeft, ArrowDirectionRight};
    int chosen = ArrowDirectionUnknown;
    QSize room;
    for (int direction : order) {
        if (!(m_permitted & direction))
            continue;
        const QSize space = roomFor(direction, m_anchor, area);
        const QSize needed = PopoverFrame::frameSizeFor(m_contentSize, sideFor(direction));
        if (needed.width() <= space.width() && needed.height() <= space.height()) {
            chosen = direction;
            room = space;
            break;
        }
        // Failing a full fit, the permitted side with the most room.
        if (chosen == ArrowDirectionUnknown || space.width() * space.height() > room.width() * room.height()) {
            chosen = direction;
            room = space;
        }
    }
    m_arrowDirection = chosen;
    const PopoverFrame::Side side = sideFor(chosen);
    // A frame that fits nowhere is cut to the room found, but not below 1x1.
    const QSize size = PopoverFrame::frameSizeFor(m_contentSize, side).boundedTo(room.expandedTo(QSize(1, 1)));

    const QPoint centre = m_anchor.center();
    const bool vertical = side == PopoverFrame::Side::Top || side == PopoverFrame::Side::Bottom;
    int x = 0;
    int y = 0;
    if (vertical) {
        x = qBound(kPopoverMargin, centre.x() - size.width() / 2, qMax(kPopoverMargin, area.width() - size.width() - kPopoverMargin));
        y = side == PopoverFrame::Side::Top ? m_anchor.bottom() + 1 : m_anchor.top() - size.height();
    } else {
        y = qBound(kPopoverMargin, centre.y() - size.height() / 2, qMax(kPopoverMargin, area.height() - size.height() - kPopoverMargin));
        x = side == PopoverFrame::Side::Left ? m_anchor.right() + 1 : m_anchor.left() - size.width();
    }
    const int along = vertical ? centre.x() - x : centre.y() - y;
    const int length = vertical ? size.width() : size.height();
    // Keeps the arrow's base, which reaches ArrowDepth to either side of its tip, off the frame's
    // rounded corners of radius 8.
    const int inset = PopoverFrame::ArrowDepth + 8;
    if (m_frame)
        m_frame->setArrow(side, qBound(inset, along, qMax(inset, length - inset)));
    return QRect(x, y, size.width(), size.height());
}

void Popover::backgroundTapped()
{
    // The delegate may delete this popover while answering, and so may a dismissed() slot; self
    // turns null then and stops any further use of members.
    QPointer<Popover> self(this);
    if (m_delegate && !m_delegate->popoverControllerShouldDismissPopover(this))
        return;
    if (!self)
        return;
    dismissPopoverAnimated(true);
    if (self && m_delegate)
        m_delegate->popoverControllerDidDismissPopover(this);
}

void Popover::dismissPopoverAnimated(bool animated)
{
    Q_UNUSED(animated)
    if (!m_visible)
        return;
    // Cleared before the content is taken out, so a dismissal called from there returns at once
    // instead of running twice.
    m_visible = false;
    shownPopovers().removeAll(this);
    if (m_content)
        m_content->removeViewFromSuperview();
    if (m_overlay) {
        m_overlay->hide();
        m_overlay->deleteLater();
        m_overlay = nullptr;
    }
    m_frame = nullptr;
    // Emitted last, since a slot may delete the popover and nothing after it touches a member.
    emit dismissed();
}

} // namespace platform
