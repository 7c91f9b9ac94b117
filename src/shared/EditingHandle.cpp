/*
 * Slides a row's handle picture in and out at the left edge and sets the pictures of the cell's
 * own editing controls. Positions are in the cell's coordinates, so slide makes the handle a child
 * of the cell before moving it.
 */
#include "shared/EditingHandle.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewAnimation.h"

namespace EditingHandle {

namespace {
constexpr int hiddenX = -30;
constexpr int shownX = 8;
constexpr int side = 30;
constexpr double slideSeconds = 0.3;
} // namespace

void setReorderPicture(platform::TableViewCell* cell)
{
    if (platform::ImageView* reorder = cell->reorderControl())
        reorder->setImage(platform::Image::named(QStringLiteral("stor.png")));
}

void leaveDeleteLookToHandle(platform::TableViewCell* cell)
{
    if (cell->editingStyle() == platform::EditingStyle::Delete)
        cell->editingControl()->setImage(platform::Image());
}

void slide(platform::TableViewCell* cell, platform::ImageView* handle, bool editing, int y)
{
    // At x -30 and 30 wide, the handle ends exactly at the cell's left edge.
    const QRect hidden(hiddenX, y, side, side);
    const QRect shown(shownX, y, side, side);
    using platform::ViewAnimation;
    // Back on top of the cell's other parts.
    handle->setParent(cell);
    // Qt hides a widget when it moves to a new parent, so it has to be shown again.
    handle->show();
    handle->raise();
    if (editing) {
        // Set outside the animation, so the slide starts from the hidden place wherever the handle
        // was.
        ViewAnimation::setFrame(handle, hidden);
        ViewAnimation::animate(slideSeconds, [&] { ViewAnimation::setFrame(handle, shown); });
        setReorderPicture(cell);
    } else {
        ViewAnimation::animate(slideSeconds, [&] { ViewAnimation::setFrame(handle, hidden); });
    }
}

} // namespace EditingHandle
