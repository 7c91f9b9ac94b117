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
// For a cell whose handle picture is its delete look: the delete control
// keeps its place and takes the taps but draws nothing of its own, so the
// two are not drawn side by side. Run from layoutSubviews, which follows
// every change of the cell's editing style.
void leaveDeleteLookToHandle(platform::TableViewCell* cell);

} // namespace EditingHandle
