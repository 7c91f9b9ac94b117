/*
 * Builds a menu inside a transparent layer that covers the host, places it at a label and paints
 * its bubble. showFor closes an earlier menu, creates layer and menu, and sets the pointer's
 * direction and position before showing them. The layer owns the menu, so each way out ends in
 * close, which removes both by deleting the layer. A chosen row is reported after that.
 */
#include "edit/ValueMenu.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kRadius = 8;
constexpr int kPointerHalfWidth = 9;
const QColor kBubble(0, 0, 0);
const QColor kEdge(255, 255, 255, 70);
const QColor kSeparator(255, 255, 255, 90);

// A clear layer over the host that closes the menu when tapped or on
// Escape; it holds the keyboard while the menu shows.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(QWidget* host)
        : QWidget(host)
    {
        setObjectName(QStringLiteral("valueMenuBackdrop"));
        // Covering the host from its origin makes the layer's coordinates equal to the host's, so
        // showFor can place the menu with positions mapped to the host.
        setGeometry(host->rect());
        setFocusPolicy(Qt::ClickFocus);
    }
    // Set after construction, since the menu it closes needs this layer as its parent first.
    std::function<void()> tapped;

protected:
    // QWidget passes on presses it does not handle, so one on the bubble beside the buttons also
    // arrives here and closes the menu.
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (tapped)
            tapped();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        if (tapped)
            tapped();
    }
};

} // namespace

ValueMenu::ValueMenu(const QStringList& items, QWidget* backdrop)
    : QWidget(backdrop)
    , m_items(items)
    , m_layout(new QHBoxLayout(this))
    , m_backdrop(backdrop)
{
    setObjectName(QStringLiteral("valueMenu"));
    // The one pixel between buttons is where paintEvent draws the separators.
    m_layout->setSpacing(1);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new platform::Button(items[i], this);
        button->setTitleColor(Qt::white);
        button->setTitleColor(QColor(255, 255, 255, 140), platform::Button::State::Highlighted);
        button->setFont(platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 14));
        button->setContentEdgeInsets(QMargins(10, 6, 10, 6));
        connect(button, &platform::Button::clicked, this, [this, i] { choose(i); });
        m_layout->addWidget(button);
        m_buttons.append(button);
    }
    // Called after the buttons are added, because it fits the menu's size to them.
    setPointsDown(true);
}

// The pointer's 8 pixels go to the bottom or the top margin, so the two margins add up to 12
// either way and the height does not depend on the direction. showFor relies on this when it
// measures before choosing one.
void ValueMenu::setPointsDown(bool down)
{
    m_pointsDown = down;
    m_layout->setContentsMargins(4, down ? 2 : 2 + pointerHeight, 4, down ? 2 + pointerHeight : 2);
    adjustSize();
}

ValueMenu* ValueMenu::showFor(QLabel* label, const QStringList& items, QWidget* host)
{
    if (ValueMenu* shown = shownIn(host))
        shown->close();
    auto* backdrop = new Backdrop(host);
    auto* menu = new ValueMenu(items, backdrop);
    backdrop->tapped = [menu] { menu->close(); };
    const QRect target(label->mapTo(host, QPoint(0, 0)), label->size());
    // Above the value when the bubble fits there, else below it. From above
    // the pointer reaches down to the top of the value's letters, so that
    // the body covers what stands right above the value, the field's name.
    const QFontMetrics metrics(label->font());
    // The gap between the label's top and its capitals, less one pixel: an ascent of 14 and a
    // capital height of 10 give 3.
    const int letterTop = std::max(0, metrics.ascent() - metrics.capHeight() - 1);
    // With that 3 and a menu 42 high, a label at 50 leaves 11 and the menu goes above; one at 30
    // gives -9 and it goes below.
    const bool above = target.top() + letterTop - menu->height() >= 0;
    menu->setPointsDown(above);
    // Centred on the label but kept inside the host: in a host of 320, a menu of 120 for a centre
    // at 300 starts at 200. The inner maximum keeps the range valid when the menu is wider than
    // the host.
    const int x = std::clamp(target.center().x() - menu->width() / 2, 0, std::max(0, host->width() - menu->width()));
    const int y = above ? target.top() + letterTop - menu->height() : target.bottom() + 1;
    menu->move(x, y);
    // The pointer still aims at the label's centre after the shift, here 100, but stays clear of
    // the rounded corners, so between 17 and 103.
    menu->m_pointerX = std::clamp(target.center().x() - x, kRadius + kPointerHalfWidth,
                                  std::max(kRadius + kPointerHalfWidth, menu->width() - kRadius - kPointerHalfWidth));
    // Showing the layer shows the menu with it, as its child.
    backdrop->show();
    backdrop->raise();
    backdrop->setFocus(Qt::PopupFocusReason);
    return menu;
}

// Finds the layer by the object name its constructor sets. Only direct children count, so a menu
// in a nested host is not returned.
ValueMenu* ValueMenu::shownIn(QWidget* host)
{
    for (auto* backdrop : host->findChildren<QWidget*>(QStringLiteral("valueMenuBackdrop"), Qt::FindDirectChildrenOnly))
        if (auto* menu = backdrop->findChild<ValueMenu*>())
            return menu;
    return nullptr;
}

platform::Button* ValueMenu::button(int index) const
{
    // An index outside the list gives a null pointer.
    return m_buttons.value(index);
}

QRect ValueMenu::bodyRect() const
{
    return m_pointsDown ? rect().adjusted(0, 0, 0, -pointerHeight) : rect().adjusted(0, pointerHeight, 0, 0);
}

void ValueMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one pixel outline on pixel centres, which keeps it sharp.
    const QRectF body = QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath bubble;
    bubble.addRoundedRect(body, kRadius, kRadius);
    QPainterPath pointer;
    // The pointer starts one pixel inside the body, so the union of both shapes has a single
    // outline without a line across the pointer's base.
    const qreal base = m_pointsDown ? body.bottom() - 1 : body.top() + 1;
    const qreal tip = m_pointsDown ? height() - 0.5 : 0.5;
    pointer.moveTo(m_pointerX - kPointerHalfWidth, base);
    pointer.lineTo(m_pointerX, tip);
    pointer.lineTo(m_pointerX + kPointerHalfWidth, base);
    pointer.closeSubpath();
    bubble = bubble.united(pointer);
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(kBubble);
    painter.drawPath(bubble);
    painter.setPen(QPen(kSeparator, 1));
    for (int i = 1; i < m_buttons.size(); ++i) {
        const int x = m_buttons[i]->geometry().left() - 1;
        painter.drawLine(QPointF(x + 0.5, body.top() + 6), QPointF(x + 0.5, body.bottom() - 6));
    }
}

void ValueMenu::choose(int index)
{
    // The menu is hidden before receivers run. It can still emit, because close only schedules the
    // deletion.
    close();
    emit chosen(index);
}

// This can run inside a button's click or the layer's own event handler, so the deletion waits for
// the event loop. The guarded pointer makes a call without a layer do nothing.
void ValueMenu::close()
{
    if (m_backdrop) {
        m_backdrop->hide();
        m_backdrop->deleteLater();
    }
}
