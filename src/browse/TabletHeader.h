#pragma once

#include <QRect>

class QWidget;

namespace platform {
class Button;
class ImageView;
class SearchBar;
class SearchDisplayController;
}

// The header the tablet's left-pane screens draw instead of a navigation
// bar: 60 points high (90 expanded) on the stretched header picture.
namespace TabletHeader {

constexpr int height = 60;
constexpr int expandedHeight = 90;
constexpr int paneWidth = 320;

// The background picture view filling header.
platform::ImageView* addBackground(QWidget* header);
// A header button showing picture, with its tag, at frame.
platform::Button* addButton(QWidget* header, const QString& picture, int tag, const QRect& frame);

// The search bar just below a header of headerHeight, or, while searching,
// over the header itself.
void placeSearchBar(platform::SearchBar* bar, bool searching, int headerHeight);
// The results and the dimmed cover of a search fill root below the header.
void placeSearchResults(platform::SearchDisplayController* display, const QWidget* root);

} // namespace TabletHeader
