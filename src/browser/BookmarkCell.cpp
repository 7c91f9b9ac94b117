/*
 * Draws a list row from a picture and a name label placed by hand, and keeps both in step with the
 * row's states. The overrides let the base class act first and then adjust the picture, the label
 * or the reorder grip to the result. Colours and font come from the theme once, in the
 * constructor, so a reused cell keeps those it was made with.
 */
#include "browser/BookmarkCell.h"

#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "shared/Theme.h"

#include <QLabel>

namespace {

constexpr int kPictureSize = 24;
constexpr int kGripSize = 30;

// The see-through row colour as it looks over the list's background: a row
// dragged over another hides it.
QColor over(const QColor& top, const QColor& bottom)
{
    // Each channel is weighted by the top colour's alpha, and the added 0.5 makes the cut to int
    // round to nearest. With alpha 0.25, 200 over 100 gives 50 + 75 + 0.5, cut to 125. The result
    // is built from three channels only and is therefore fully opaque.
    const double a = top.alphaF();
    const auto mix = [a](int t, int b) { return int(t * a + b * (1 - a) + 0.5); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()));
}

} // namespace

BookmarkCell* BookmarkCell::dequeueOrMake(platform::TableView* tableView, const Theme& theme)
{
    // The cast gives null when the queue has no cell to offer, and a new one is made then.
    if (auto* cell = qobject_cast<BookmarkCell*>(tableView->dequeueReusableCellWithIdentifier(reuseIdentifier())))
        return cell;
    return new BookmarkCell(theme);
}

BookmarkCell::BookmarkCell(const Theme& theme, QWidget* parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier(), parent)
    , m_picture(new platform::ImageView(platform::Image::named(QStringLiteral("Orvenet.bundle/images/Bookmark.png")),
                                        contentView()))
    , m_nameLabel(new QLabel(contentView()))
{
    m_picture->setHighlightedImage(platform::Image::named(QStringLiteral("Orvenet.bundle/images/BookmarkSelected.png")));
    m_nameLabel->setFont(theme.m_LightFont());
    m_nameLabel->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    setBackgroundColor(over(theme.cellColor(), theme.appBgColor()));
    setSelectedBackgroundView(platform::Color::filledView(nullptr, theme.cellColor_sel()));
}

void BookmarkCell::setSelected(bool selected, bool animated)
{
    platform::TableViewCell::setSelected(selected, animated);
    // The picture is lit while either state holds. The new value of this state comes from the
    // argument and the other from the cell, so deselecting a row that is still highlighted leaves
    // its picture lit.
    m_picture->setHighlighted(selected || isHighlighted());
}

void BookmarkCell::setHighlighted(bool highlighted, bool animated)
{
    platform::TableViewCell::setHighlighted(highlighted, animated);
    m_picture->setHighlighted(highlighted || isSelected());
}

void BookmarkCell::setEditing(bool editing, bool animated)
{
    platform::TableViewCell::setEditing(editing, animated);
    // The grip is looked up after the base class has switched mode, and it can be null.
    if (editing && reorderControl())
        reorderControl()->setImage(platform::Image::named(QStringLiteral("stor.png")));
    layoutSubviews();
}

void BookmarkCell::layoutSubviews()
{
    // The base layout has to run first, because the lines below read the content view's size and
    // the grip's x position.
    platform::TableViewCell::layoutSubviews();
    const int height = contentView()->height();
    m_picture->setGeometry(10, (height - kPictureSize) / 2, kPictureSize, kPictureSize);
    // The label starts at 44 and ends 10 short of the right edge: a content width of 320 gives 320
    // - 54 = 266. In a content view narrower than 54 the width stays 0 instead of going negative.
    m_nameLabel->setGeometry(10 + kPictureSize + 10, 0, qMax(0, contentView()->width() - kPictureSize - 30), height);
    // Only the height, width and y of the grip are set here; its x stays where the base layout put
    // it.
    if (isEditing() && reorderControl())
        reorderControl()->setGeometry(reorderControl()->x(), (rect().height() - kGripSize) / 2, kGripSize, kGripSize);
}
