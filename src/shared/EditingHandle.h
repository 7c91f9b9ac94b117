#pragma once

namespace platform {
class ImageView;
class TableViewCell;
}

// The handle picture that slides in at a row's left edge in edit mode, and
// the reorder handle's picture, shared by the list cells.
namespace EditingHandle {

// Slides handle, 30 x 30 at height y, to x 8 (editing) or just out of sight
// at x -30 over 0.3 s, and gives the cell's reorder control the "stor.png"
// picture.
void slide(platform::TableViewCell* cell, platform::ImageView* handle, bool editing, int y = 11);
// Gives the cell's reorder control the "stor.png" picture.
void setReorderPicture(platform::TableViewCell* cell);

} // namespace EditingHandle
