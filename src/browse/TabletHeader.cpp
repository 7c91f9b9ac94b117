/*
 * Makes and places the parts of the tablet's left-pane header, along with the search bar and
 * results that depend on its height. The functions keep no state: the views they make are children
 * of the given header, and the screens call the placing functions again when the layout or the
 * search changes.
 */
#include "browse/TabletHeader.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SearchDisplayController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewAnimation.h"

#include <QString>

namespace TabletHeader {

platform::ImageView* addBackground(QWidget* header)
{
    auto* background = new platform::ImageView(
        platform::Image::named(QStringLiteral("ipad_nav2_320_60.png")).stretchableImage(10, 10), header);
    background->setGeometry(0, 0, header->width(), header->height());
    // Put at the bottom so that it covers no button or label of the header.
    background->lower();
    return background;
}

platform::Button* addButton(QWidget* header, const QString& picture, int tag, const QRect& frame)
{
    auto* button = new platform::Button(header);
    button->setImage(platform::Image::named(picture));
    button->setTag(tag);
    button->setGeometry(frame);
    return button;
}

void placeSearchBar(platform::SearchBar* bar, bool searching, int headerHeight)
{
    const int barHeight = platform::SearchBar::Height;
    // While searching, the bar is centred in the 60-point height even if headerHeight is 90; a bar
    // 44 high, for example, would start at (60 - 44) / 2 = 8.
    const int top = searching ? (height - barHeight) / 2 : headerHeight;
    platform::ViewAnimation::setFrame(bar, QRect(0, top, paneWidth, barHeight));
    // The bar now overlaps the header and would be hidden if the header lay above it.
    if (searching)
        bar->raise();
}

void placeSearchResults(platform::SearchDisplayController* display, const QWidget* root)
{
    // A root 704 high leaves 644 for the results.
    const QRect frame(0, height, paneWidth, qMax(0, root->height() - height));
    display->searchResultsTableView()->setGeometry(frame);
    display->dimmingView()->setGeometry(frame);
}

} // namespace TabletHeader
