/*
 * Shows one navigation item in a bar, with the item below it supplying the back button's caption.
 * setItems listens to both items, and a changed signal from either runs refresh, which fills the
 * title, the side buttons and the back button and then calls layoutContents. New appearances and
 * resizes go to layoutContents as well, so positions and the shortened title are worked out afresh
 * from the stored full title. Custom views from bar items are put into the bar while shown and
 * handed back without a parent afterwards.
 */
#include "platform/ui/NavigationBar.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationItem.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <optional>

namespace platform {

namespace {

constexpr int kSideMargin = 8;
constexpr int kMaxButtonWidth = 110;

// Empty until a default is set or first asked for, so that defaultAppearance can tell whether it
// still has to fill in its own fonts.
std::optional<NavigationBarAppearance>& sharedAppearance()
{
    static std::optional<NavigationBarAppearance> appearance;
    return appearance;
}

// Draws in units of 12 by 21 whatever the screen: at a pixel ratio of 2 the pixmap has 24 by 42
// pixels, and the painter scales the same path to them.
Image backChevron(const QColor& color)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(12, 21) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    path.moveTo(10, 2);
    path.lineTo(2, 10.5);
    path.lineTo(10, 19);
    painter.drawPath(path);
    return Image(pixmap);
}

} // namespace

NavigationBarAppearance NavigationBar::defaultAppearance()
{
    if (!sharedAppearance()) {
        NavigationBarAppearance appearance;
        appearance.titleFont = Font::named("HelveticaNeue-Medium", 17);
        appearance.buttonFont = Font::named("HelveticaNeue-Light", 17);
        sharedAppearance() = appearance;
    }
    return *sharedAppearance();
}

// Each bar copies the default in its constructor, so a change here reaches only bars made later; a
// bar already there needs setAppearance.
void NavigationBar::setDefaultAppearance(const NavigationBarAppearance& appearance)
{
    sharedAppearance() = appearance;
}

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_back(new Button(this))
    , m_left(new Button(this))
    , m_right(new Button(this))
{
    m_title->setObjectName("navigationTitle");
    m_back->setObjectName("navigationBackButton");
    m_left->setObjectName("navigationLeftButton");
    m_right->setObjectName("navigationRightButton");
    m_title->setAlignment(Qt::AlignCenter);
    // Clicks on the title pass through the label as if it were not there.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_back->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_back, &Button::clicked, this, &NavigationBar::backRequested);
    // Needs the label and all three buttons, since it styles them and lays them out. The refresh
    // after it finds no items yet and so hides the buttons.
    setAppearance(defaultAppearance());
    refresh();
}

void NavigationBar::setAppearance(const NavigationBarAppearance& appearance)
{
    m_appearance = appearance;
    m_title->setFont(appearance.titleFont);
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, appearance.titleColor);
    m_title->setPalette(palette);
    for (Button* button : {m_back, m_left, m_right})
        styleButton(button);
    // The tint is painted into the chevron, so a new colour needs a new image.
    m_back->setImage(backChevron(appearance.tintColor));
    layoutContents();
    update();
}

void NavigationBar::styleButton(Button* button)
{
    button->setFont(m_appearance.buttonFont);
    button->setTitleColor(m_appearance.tintColor);
}

NavigationItem* NavigationBar::topItem() const
{
    return m_top;
}

// The old items are disconnected before the new ones are connected. On a push the former top item
// comes back as backItem, and without this each change to it would run refresh twice.
void NavigationBar::setItems(NavigationItem* backItem, NavigationItem* top)
{
    if (m_top)
        disconnect(m_top, nullptr, this, nullptr);
    if (m_backItem)
        disconnect(m_backItem, nullptr, this, nullptr);
    m_top = top;
    m_backItem = backItem;
    if (top)
        connect(top, &NavigationItem::changed, this, &NavigationBar::refresh);
    if (backItem)
        connect(backItem, &NavigationItem::changed, this, &NavigationBar::refresh);
    refresh();
}

// Fills one side of the bar in one of three ways: a custom view takes the place of the button, a
// plain item is copied into the button, and no item hides it. shownCustomView remembers the view
// put in last time so that it can be taken out again.
void NavigationBar::showItem(Button* button, BarButtonItem* item, QPointer<QWidget>& shownCustomView)
{
    QWidget* custom = item ? item->customView() : nullptr;
    // A view that has meanwhile been moved to another parent is left alone. One still in the bar
    // is only detached, not deleted.
    if (shownCustomView && shownCustomView != custom && shownCustomView->parentWidget() == this) {
        shownCustomView->hide();
        shownCustomView->setParent(nullptr);
    }
    shownCustomView = custom;
    // refresh runs this again on every change, so the last click connection must go first, or one
    // click would trigger the item several times or trigger a replaced one too. The back button
    // never comes through here and keeps its connection.
    button->disconnect(this);
    if (custom) {
        button->hide();
        if (custom->parentWidget() != this)
            custom->setParent(this);
        custom->show();
        return;
    }
    if (!item) {
        button->hide();
        return;
    }
    button->setTitle(item->title());
    button->setImage(item->image());
    button->setEnabled(item->isEnabled());
    // The item may be deleted while its button is still shown; the click then does nothing.
    QPointer<BarButtonItem> target(item);
    connect(button, &Button::clicked, this, [target] {
        if (target)
            target->trigger();
    });
    button->show();
}

void NavigationBar::refresh()
{
    m_fullTitle = m_top ? m_top->title() : QString();
    m_title->setAccessibleName(m_fullTitle);
    showItem(m_left, m_top ? m_top->leftBarButtonItem() : nullptr, m_leftCustom);
    showItem(m_right, m_top ? m_top->rightBarButtonItem() : nullptr, m_rightCustom);
    // An item on the left displaces the back button whether it shows as a button or as a custom
    // view.
    const bool leftTaken = m_top && (m_top->leftBarButtonItem() != nullptr);
    const bool showBack = m_backItem && m_top && !leftTaken && !m_top->hidesBackButton();
    if (showBack)
        m_back->setTitle(m_backItem->backButtonCaption());
    // Must precede layoutContents, which gives room only to buttons that are not hidden.
    m_back->setVisible(showBack);
    layoutContents();
}

// Places the sides first, then fits the title into what is left. In a bar 320 wide, a title 100
// wide would start at 110 when centred. A back button 120 wide would end at 8 + 120 + 4 = 132, so
// "Back" is tried; at 60 wide it ends at 72 and stays. The title then gets 72 units off each side,
// 176 wide, and is centred.
void NavigationBar::layoutContents()
{
    const int h = height();
    // x is the left edge of the widget, or its right edge with fromRight. The size is at least 30
    // each way but never above maxWidth or the bar's height, and the width used is returned so
    // that the caller can move its edge inwards.
    auto place = [h](QWidget* w, int x, bool fromRight, int maxWidth) {
        const QSize hint = w->sizeHint();
        const int width = qMin(qMax(hint.width(), 30), maxWidth);
        const int height = qMin(qMax(hint.height(), 30), h);
        w->setGeometry(fromRight ? x - width : x, (h - height) / 2, width, height);
        return width;
    };
    const QFontMetrics metrics(m_title->font());
    const int titleWidth = qMax(60, metrics.horizontalAdvance(m_fullTitle));
    const int centredLeft = (width() - titleWidth) / 2;

    int rightEdge = width() - kSideMargin;
    // isVisibleTo asks whether the button would show along with the bar, so the layout is also
    // right before the bar itself is on screen.
    QWidget* right = m_rightCustom ? m_rightCustom.data() : (m_right->isVisibleTo(this) ? m_right : nullptr);
    if (right)
        rightEdge -= place(right, width() - kSideMargin, true, kMaxButtonWidth) + 4;

    int leftEdge = kSideMargin;
    QWidget* left = m_leftCustom ? m_leftCustom.data() : (m_left->isVisibleTo(this) ? m_left : nullptr);
    if (left) {
        leftEdge += place(left, kSideMargin, false, kMaxButtonWidth) + 4;
    } else if (m_back->isVisibleTo(this) && m_backItem) {
        // The back button is never cut: a caption beside which the title
        // cannot stay centred gives way to "Back", and that to the chevron.
        const QStringList captions{m_backItem->backButtonCaption(), QStringLiteral("Back"), QString()};
        for (const QString& caption : captions) {
            m_back->setTitle(caption);
            const int backWidth = qMax(m_back->sizeHint().width(), 30);
            // The empty caption ends the search whether it fits or not, leaving the chevron alone.
            if (caption.isEmpty() || kSideMargin + backWidth + 4 <= centredLeft)
                break;
        }
        leftEdge += place(m_back, kSideMargin, false, width()) + 4;
    }

    // Centred on the bar when the sides leave room for it, else between
    // them; a title that does not fit even there ends in an ellipsis.
    const int side = qMax(leftEdge, width() - rightEdge);
    QRect titleRect(side, 0, width() - 2 * side, h);
    // With a left item 110 wide and nothing on the right, the centred space is 320 - 2 * 122 = 76.
    // A title 150 wide goes between the edges 122 and 312 instead, where it has 190.
    if (titleRect.width() < titleWidth)
        titleRect = QRect(leftEdge, 0, qMax(0, rightEdge - leftEdge), h);
    // Cut from the full title and not from the label's text, so a bar that grows wider gets the
    // lost letters back.
    m_title->setText(metrics.elidedText(m_fullTitle, Qt::ElideRight, titleRect.width()));
    m_title->setGeometry(titleRect);
}

QSize NavigationBar::sizeHint() const
{
    return QSize(320, Height);
}

void NavigationBar::resizeEvent(QResizeEvent*)
{
    layoutContents();
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_appearance.backgroundImage.isNull())
        m_appearance.backgroundImage.draw(painter, rect());
    else
        painter.fillRect(rect(), m_appearance.backgroundColor);
}

} // namespace platform
