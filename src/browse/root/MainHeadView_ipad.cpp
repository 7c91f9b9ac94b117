/*
 * Draws the header bar of the tablet main screen and keeps its controls in place at any width. The
 * constructor creates the children and sets their look once, while resizeEvent alone decides where
 * they go. The buttons have no behaviour here; they are public so that the owner can connect them.
 */
#include "browse/root/MainHeadView_ipad.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {

constexpr int kButton = 44;
constexpr int kMargin = 10;

platform::Button* makeHeadButton(const QString& picture, QWidget* parent)
{
    auto* button = new platform::Button(parent);
    button->setImage(platform::Image::named(picture));
    return button;
}

} // namespace

MainHeadView_ipad::MainHeadView_ipad(QWidget* parent)
    : QWidget(parent)
    , headImagV(new platform::ImageView(this))
    , settingBtn(makeHeadButton(QStringLiteral("ipad_head_setting.png"), this))
    , syncBtn(makeHeadButton(QStringLiteral("ipad_head_sync.png"), this))
    , tourBtn(new platform::Button(QStringLiteral("Tour"), this))
    , webBtn(makeHeadButton(QStringLiteral("ipad_head_web.png"), this))
    , titleLbel(new QLabel(QStringLiteral("Velkin"), this))
{
    // With caps of 10 the picture's edges keep their size while the rest stretches to the header's
    // width.
    headImagV->setImage(platform::Image::named(QStringLiteral("ipad_nav_768_64.png")).stretchableImage(10, 10));
    tourBtn->setTitleColor(platform::Color::white());
    tourBtn->setTitleColor(platform::Color::white(0.5), platform::Button::State::Highlighted);
    tourBtn->setFont(platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 17));
    titleLbel->setAlignment(Qt::AlignCenter);
    titleLbel->setFont(platform::Font::named(QStringLiteral("HelveticaNeue-Medium"), 20));
    QPalette palette = titleLbel->palette();
    palette.setColor(QPalette::WindowText, platform::Color::white());
    titleLbel->setPalette(palette);
}

void MainHeadView_ipad::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    headImagV->setGeometry(rect());
    // In a header 64 points high the 44-point buttons get a top of 10.
    const int top = (height() - kButton) / 2;
    settingBtn->setGeometry(kMargin, top, kButton, kButton);
    syncBtn->setGeometry(kMargin + kButton + kMargin, top, kButton, kButton);
    webBtn->setGeometry(width() - kMargin - kButton, top, kButton, kButton);
    // Placed from webBtn's new x, so it must follow the line above: at width 1024 webBtn starts at
    // 970 and this button at 900.
    tourBtn->setGeometry(webBtn->x() - kMargin - 60, top, 60, kButton);
    titleLbel->setGeometry(0, 0, width(), height());
    // The title spans the whole header to stay centred, so it must lie under the buttons. The
    // picture is lowered after it and ends up at the very bottom.
    titleLbel->lower();
    headImagV->lower();
}
