/*
 * Makes the tab buttons with their tags and pictures, spaces them evenly and paints the bar's
 * background. Nothing here reacts to a tap: the owner connects to the buttons and tells them apart
 * by tag. Positions are set in resizeEvent alone.
 */
#include "browse/root/RootTabBarView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <QPainter>

namespace {

// An empty picture name leaves the button without an image, as for "+"; selectable adds a second
// picture for the selected state.
platform::Button* makeTab(int tag, const QString& picture, bool selectable, QWidget* parent)
{
    auto* button = new platform::Button(parent);
    button->setTag(tag);
    if (!picture.isEmpty()) {
        button->setImage(platform::Image::named(picture + QStringLiteral(".png")));
        if (selectable)
            button->setImage(platform::Image::named(picture + QStringLiteral("_sel.png")),
                             platform::Button::State::Selected);
    }
    return button;
}

} // namespace

RootTabBarView::RootTabBarView(QWidget* parent)
    : QWidget(parent)
    , favouriteBtn(makeTab(0, QStringLiteral("tab_favourite"), true, this))
    , categoryBtn(makeTab(1, QStringLiteral("tab_category"), true, this))
    , addBtn(makeTab(2, QString(), false, this))
    , settingBtn(makeTab(3, QStringLiteral("tab_setting"), true, this))
    , browserBtn(makeTab(4, QStringLiteral("tab_tour"), false, this))
    , addImagV(new platform::ImageView(platform::Image::named(QStringLiteral("tab_add.png")), this))
{
    resize(320, barHeight);
}

QList<platform::Button*> RootTabBarView::buttons() const
{
    return {favouriteBtn, categoryBtn, addBtn, settingBtn, browserBtn};
}

void RootTabBarView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QList<platform::Button*> tabs = buttons();
    // Integer division: a width of 320 gives five tabs of 64, while 323 also gives 64 and leaves 3
    // pixels free at the right.
    const int tabWidth = width() / int(tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        tabs.at(i)->setGeometry(i * tabWidth, 0, tabWidth, height());
    const QSize plus = addImagV->sizeHint();
    // Centred over the "+" button, so this has to follow the loop that places addBtn.
    addImagV->setGeometry(addBtn->x() + (tabWidth - plus.width()) / 2, (height() - plus.height()) / 2,
                          plus.width(), plus.height());
}

void RootTabBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::Image::named(QStringLiteral("tab_bar_bg.png")).draw(painter, rect());
}
