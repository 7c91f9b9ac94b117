// The shared theme every screen paints with.
#include "shared/Theme.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationBar.h"

namespace {

// Table backgrounds stretch right of the left cap and below the top cap.
constexpr int kCellLeftCap = 50;
constexpr int kCellTopCap = 3;

} // namespace

// The constructor runs this, so no Theme is seen with unset values; another call overwrites all
// the members.
void Theme::initTheme()
{
    using platform::Color;
    using platform::Image;
    m_lightFont = platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 17);
    m_cellColor = Color::grey(38, 0.6);
    m_cellColorSel = Color::grey(56, 0.6);
    m_cellTipImge = Image::named(QStringLiteral("arrow.png"));
    m_cellCheckImge = Image::named(QStringLiteral("checkmark.png"));
    m_tableLineColor = Color::white(0.04);
    m_tableHeadColor = Color::clear();
    m_appBgColor = Color::grey(28);
    m_appBgColor2 = Color::grey(38);
    // Both backgrounds share the same caps, so the 50 points at the left and the 3 at the top keep
    // their size in larger rows.
    m_tableCellImag = Image::named(QStringLiteral("cell_320_5.png")).stretchableImage(kCellLeftCap, kCellTopCap);
    m_tableAddImag = Image::named(QStringLiteral("cell_320_5_add.png")).stretchableImage(kCellLeftCap, kCellTopCap);
}

void Theme::doSetNavigationBar()
{
    // Starting from the current default keeps the settings that are not assigned below.
    platform::NavigationBarAppearance look = platform::NavigationBar::defaultAppearance();
    look.backgroundImage = platform::Image::named(QStringLiteral("nav_bar@2x.png"));
    // TabletTitleBar::make uses this title colour and font and the same grey 191 for its back
    // button, so change both places to keep the bars alike.
    look.titleColor = platform::Color::rgb(19, 216, 207);
    look.titleFont = platform::Font::named(QStringLiteral("HelveticaNeue-Medium"), 17);
    // Bar buttons take the tint colour for their titles.
    look.tintColor = platform::Color::grey(191);
    look.buttonFont = platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 17);
    // The edits above were made to a local copy and take effect only with this call.
    platform::NavigationBar::setDefaultAppearance(look);
}
