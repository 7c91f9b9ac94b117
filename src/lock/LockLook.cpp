/*
 * Styles and fits the text fields of the lock screens, and lays out the tablet lock view for
 * either orientation.
 */
#include "lock/LockLook.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"

#include <QFontMetrics>

namespace {
constexpr qreal kLockFieldPoints = 17;
constexpr qreal kSmallestPoints = 12;
constexpr int kFieldPadding = 2 * 8 + 2 + 6; // padding, border, the line edit's own margins
} // namespace

void styleLockField(platform::TextField* field)
{
    field->setFont(platform::Font::named("HelveticaNeue-Light", kLockFieldPoints));
    field->setTextColor(platform::Color::white());
    field->setPlaceholderColor(platform::Color::grey(79));
    field->setStyleSheet(QStringLiteral("QLineEdit { background: rgba(255, 255, 255, 18);"
                                        " border: 1px solid rgba(255, 255, 255, 60);"
                                        " border-radius: 6px; padding: 0 8px; }"));
}

void fitPlaceholder(platform::TextField* field)
{
    // The width must be final and the placeholder set before this call; a 280 wide field leaves
    // 280 - 24 = 256 for the text.
    const int room = field->width() - kFieldPadding;
    // Tries 17, 16 and so on down to 12 points and stops at the first size that fits. If none
    // does, the field stays at 12.
    for (qreal points = kLockFieldPoints; points >= kSmallestPoints; --points) {
        const QFont font = platform::Font::named("HelveticaNeue-Light", points);
        field->setFont(font);
        if (QFontMetrics(font).horizontalAdvance(field->placeholderText()) <= room)
            return;
    }
}

void layOutTabletLockView(QWidget* view, platform::ImageView* background, QWidget* panel, int lift, bool landscape)
{
    const QSize size = landscape ? QSize(1024, 768) : QSize(768, 1024);
    platform::ViewAnimation::setFrame(view, QRect(QPoint(0, 0), size));
    background->setGeometry(0, 0, size.width(), size.height());
    background->setImage(platform::Image::named(landscape ? "ipad_bg7_hp.png" : "ipad_bg7_sp.png"));
    // The panel needs its size beforehand. In landscape, a 320x110 panel with lift 100 goes to x =
    // 352 and y = 329 - 100 = 229.
    panel->move((size.width() - panel->width()) / 2, (size.height() - panel->height()) / 2 - lift);
}
