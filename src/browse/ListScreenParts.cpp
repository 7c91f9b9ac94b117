/*
 * Gives the list screens their common look and measures through free functions that keep no state
 * between calls. Colours and pictures come from the theme or are looked up by name, and an item's
 * texts come from the core's lists. fillItemRow gives the cell a new arrow on each call, so
 * keepArrowClearOfIndex has to follow it on the same cell.
 */
#include "browse/ListScreenParts.h"

#include "shared/CSTableViewIndex.h"
#include "shared/ShowItemCell.h"
#include "core/AppCore.h"
#include "shared/ScreenContext.h"
#include "shared/Theme.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logitem.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

#include <QLabel>

namespace ListScreenParts {

QWidget* sectionHeader(const ScreenContext& screens, const QString& title)
{
    QWidget* header = platform::Color::filledView(nullptr, screens.theme.tableHeadColor());
    header->resize(320, 20);
    auto* label = new QLabel(title, header);
    label->setGeometry(15, 10, 300, 20);
    label->setFont(platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 17));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, platform::Color::grey(159));
    label->setPalette(palette);
    return header;
}

void fillItemRow(const ScreenContext& screens, ShowItemCell* cell, const std::shared_ptr<Logitem>& item)
{
    const QStringList texts = screens.core.lists().m_getItemLogShowInfo(item);
    // value() yields an empty string for a missing index, so a short list leaves a label blank
    // instead of failing.
    cell->mainLbel()->setText(texts.value(0));
    cell->tipLbel()->setText(texts.value(1));
    // A null item, or one without a category, leads to an empty icon name.
    const auto category = item ? item->category() : nullptr;
    cell->iconImagV()->setImage(platform::Image::named(category ? category->iconName() : QString()));
    cell->setAccessoryView(new platform::ImageView(screens.theme.cellTipImge()));
}

void keepArrowClearOfIndex(ShowItemCell* cell)
{
    // Centred in an accessory widened on both sides by the column and the
    // scroll bar's strip beside it, the arrow ends that much further left.
    if (auto* arrow = qobject_cast<platform::ImageView*>(cell->accessoryView())) {
        arrow->setContentMode(platform::ImageView::ContentMode::Center);
        // A centred picture moves by half of the added width, hence the factor 2: widening by 2 *
        // (20 + scrollBarRoom) shifts the arrow 20 + scrollBarRoom to the left.
        arrow->resize(arrow->image().size().toSize() + QSize(2 * (letterIndexWidth + scrollBarRoom), 0));
    }
}

void placeLetterIndex(CSTableViewIndex* index, const QRect& tableFrame)
{
    // For a table at x 0 that is 320 wide, the column ends at 320 - scrollBarRoom and starts 20
    // before that.
    const int right = tableFrame.x() + tableFrame.width() - scrollBarRoom;
    index->setGeometry(right - letterIndexWidth, index->y(), letterIndexWidth, index->height());
    index->raise();
}

void setPhoneRowBackground(const ScreenContext& screens, platform::TableViewCell* cell, bool lastRow)
{
    // The row pictures are see-through; under them lies the list's own background.
    cell->setBackgroundColor(platform::Color::clear());
    // Cells are reused, so the other rows must reset the background too, or a cell that once
    // closed a section would keep its picture in the middle of one.
    if (lastRow)
        cell->setBackgroundImage(screens.theme.tableCellImag());
    else
        cell->setBackgroundView(nullptr);
    cell->setSelectedBackgroundView(platform::Color::filledView(nullptr, screens.theme.cellColor_sel()));
}

void setTabletRowBackground(platform::TableViewCell* cell, bool lastRow)
{
    cell->setBackgroundColor(platform::Color::clear());
    cell->setBackgroundImage(platform::Image::named(lastRow ? QStringLiteral("cell_show2_320_50.png")
                                                            : QStringLiteral("cell_show1_320_50.png")));
    cell->setSelectedBackgroundImage(platform::Image::named(QStringLiteral("cell_show_320_50_sel.png")));
}

int screenHeight()
{
    const platform::Window* window = platform::Window::current();
    return window ? window->pointSize().height() : 480;
}

void sizeLetterIndex(CSTableViewIndex* index)
{
    const int screen = screenHeight();
    // A height of 568 is tall and gives an area of 480 with letters of 14; 480 gives 372 with
    // letters of 13. A height of exactly 500 counts as short.
    const bool tall = screen > 500;
    index->setM_high(float(tall ? screen - 88 : screen - 108));
    index->setLetterHeight(tall ? 14 : 13);
}

} // namespace ListScreenParts
