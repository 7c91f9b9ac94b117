#include "shared/EditingHandle.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewAnimation.h"

namespace EditingHandle {

namespace {
const QRect hidden(-30, 11, 30, 30);
const QRect shown(8, 11, 30, 30);
constexpr double slideSeconds = 0.3;
} // namespace

void setReorderPicture(platform::TableViewCell* cell)
{
    if (platform::ImageView* reorder = cell->reorderControl())
        reorder->setImage(platform::Image::named(QStringLiteral("stor.png")));
}

void slide(platform::TableViewCell* cell, platform::ImageView* handle, bool editing)
{
    using platform::ViewAnimation;
    // Back on top of the cell's other parts.
    handle->setParent(cell);
    handle->show();
    handle->raise();
    if (editing) {
        ViewAnimation::setFrame(handle, hidden);
        ViewAnimation::animate(slideSeconds, [&] { ViewAnimation::setFrame(handle, shown); });
        setReorderPicture(cell);
    } else {
        ViewAnimation::animate(slideSeconds, [&] { ViewAnimation::setFrame(handle, hidden); });
    }
}

} // namespace EditingHandle
