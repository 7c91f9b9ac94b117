/*
 * Draws a button from a table of looks keyed by state, falling back to another look where the
 * current state lacks a value. state() picks the state, the current...() getters find the value to
 * show for it, and sizeHint() and paintEvent() work from those getters. The setters for titles,
 * pictures and insets call updateGeometry() besides update(), because they can change the size
 * hint. Presses and clicks come from QAbstractButton.
 */
#include "platform/ui/Button.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace platform {

namespace {

bool hasImage(const Image& image)
{
    return !image.isNull();
}

bool hasColor(const QColor& color)
{
    return color.isValid();
}

} // namespace

Button::Button(QWidget* parent)
    : QAbstractButton(parent)
{
    // Without focus of its own, a tapped button leaves the caret in the field being typed in.
    setFocusPolicy(Qt::NoFocus);
}

Button::Button(const QString& title, QWidget* parent)
    : Button(parent)
{
    setTitle(title);
}

void Button::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

Button::State Button::state() const
{
    // The order ranks the states: disabled hides pressed, and pressed hides selected. A selected
    // button held down is therefore Highlighted until it is let go.
    if (!isEnabled())
        return State::Disabled;
    if (isDown())
        return State::Highlighted;
    return m_selected ? State::Selected : State::Normal;
}

template <typename T>
T Button::lookup(T Look::*field, State state, bool (*present)(const T&)) const
{
    // An entry exists as soon as one of its fields was set, so finding it is not enough: a state
    // given only a title colour has a null image here, and present() sends the search on to the
    // next look.
    const auto own = m_looks.constFind(int(state));
    if (own != m_looks.constEnd() && present((*own).*field))
        return (*own).*field;
    // Pressed while selected keeps the selected look when there is no
    // highlighted one.
    if (state == State::Highlighted && m_selected)
        return lookup(field, State::Selected, present);
    const auto normal = m_looks.constFind(int(State::Normal));
    // With no normal look either, the result is a default value, such as the invalid colour that
    // currentTitleColor() replaces from the palette.
    return normal != m_looks.constEnd() ? (*normal).*field : T();
}

void Button::setTitle(const QString& title, State state)
{
    Look& look = m_looks[int(state)];
    look.title = title;
    // Tells a title set to empty from one never set, so a state can show no text on purpose
    // instead of the normal title.
    look.hasTitle = true;
    if (state == State::Normal)
        setText(title);
    updateGeometry();
    update();
}

QString Button::title(State state) const
{
    return m_looks.value(int(state)).title;
}

QString Button::currentTitle() const
{
    // Follows the same order as lookup(), but goes by hasTitle, since the text alone can't say
    // whether it was set.
    const State s = state();
    const auto own = m_looks.constFind(int(s));
    if (own != m_looks.constEnd() && own->hasTitle)
        return own->title;
    if (s == State::Highlighted && m_selected && m_looks.value(int(State::Selected)).hasTitle)
        return m_looks.value(int(State::Selected)).title;
    return title(State::Normal);
}

void Button::setTitleColor(const QColor& color, State state)
{
    m_looks[int(state)].titleColor = color;
    update();
}

QColor Button::currentTitleColor() const
{
    const QColor color = lookup(&Look::titleColor, state(), hasColor);
    return color.isValid() ? color : palette().color(QPalette::ButtonText);
}

void Button::setImage(const Image& image, State state)
{
    m_looks[int(state)].image = image;
    updateGeometry();
    update();
}

Image Button::image(State state) const
{
    return m_looks.value(int(state)).image;
}

Image Button::currentImage() const
{
    return lookup(&Look::image, state(), hasImage);
}

void Button::setBackgroundImage(const Image& image, State state)
{
    m_looks[int(state)].background = image;
    update();
}

Image Button::backgroundImage(State state) const
{
    return m_looks.value(int(state)).background;
}

Image Button::currentBackgroundImage() const
{
    return lookup(&Look::background, state(), hasImage);
}

void Button::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void Button::setContentAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Button::setContentEdgeInsets(const QMargins& insets)
{
    m_insets = insets;
    updateGeometry();
    update();
}

void Button::setUserInteractionEnabled(bool enabled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

bool Button::isUserInteractionEnabled() const
{
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize Button::sizeHint() const
{
    const QString text = currentTitle();
    const Image picture = currentImage();
    const QFontMetrics metrics(font());
    int width = text.isEmpty() ? 0 : metrics.horizontalAdvance(text);
    int height = text.isEmpty() ? 0 : metrics.height();
    if (!picture.isNull()) {
        const QSize size = picture.size().toSize();
        // The gap of 4 matches the one in paintEvent(). A picture 20 wide, a title of 50 and
        // insets of 8 on both sides give 20 + 4 + 50 + 16 = 90.
        width += size.width() + (text.isEmpty() ? 0 : 4);
        height = qMax(height, size.height());
    }
    return QSize(width + m_insets.left() + m_insets.right(), height + m_insets.top() + m_insets.bottom());
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // Accepting the event keeps it from going on to the parent widget. click() does nothing on a
    // disabled button.
    event->accept();
    click();
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_backgroundColor.isValid() && m_backgroundColor.alpha() > 0)
        painter.fillRect(rect(), m_backgroundColor);
    // The keyboard's choice: a soft plate in the title's colour.
    if (hasFocus()) {
        QColor plate = currentTitleColor();
        plate.setAlpha(48);
        painter.setPen(Qt::NoPen);
        painter.setBrush(plate);
        painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 6, 6);
    }

    const State s = state();
    // Any entry for the state counts, even one with a single field set, and turns the fading off.
    // A selected button held down without a highlighted entry still dims, though it keeps its
    // selected look. The opacity is set after the background colour and focus plate are painted,
    // so those two stay at full strength.
    const bool ownLook = m_looks.contains(int(s)) && s != State::Normal;
    // Without a look of its own a pressed button dims, a disabled one fades.
    if ((s == State::Highlighted || s == State::Disabled) && !ownLook)
        painter.setOpacity(s == State::Highlighted ? 0.55 : 0.4);

    currentBackgroundImage().draw(painter, rect());

    const QRect box = rect().marginsRemoved(m_insets);
    const QString text = currentTitle();
    const Image picture = currentImage();
    const QFontMetrics metrics(font());
    const QSizeF pictureSize = picture.isNull() ? QSizeF() : picture.size();
    // One spare point: the advance is rounded, the drawn text is not.
    const int textWidth = text.isEmpty() ? 0 : qMin(metrics.horizontalAdvance(text) + 1, box.width());
    const qreal gap = (!text.isEmpty() && !picture.isNull()) ? 4 : 0;
    const qreal contentWidth = pictureSize.width() + gap + textWidth;

    // Left is the case when neither flag below is set. QRect::right() is left + width - 1, hence
    // the added 1: in a box from 0, 100 wide, content of 30 starts at 35 when centred and at 99 +
    // 1 - 30 = 70 on the right.
    qreal x = box.left();
    if (m_alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - contentWidth) / 2;
    else if (m_alignment & Qt::AlignRight)
        x = box.right() + 1 - contentWidth;

    if (!picture.isNull()) {
        const QRectF target(QPointF(x, box.top() + (box.height() - pictureSize.height()) / 2), pictureSize);
        picture.draw(painter, target);
        x += pictureSize.width() + gap;
    }
    if (!text.isEmpty()) {
        painter.setFont(font());
        painter.setPen(currentTitleColor());
        const QRectF textRect(x, box.top(), textWidth, box.height());
        // Compares the plain advance, without the spare point, so a title of 100 in a box of 100
        // is drawn whole and not elided.
        const bool fits = metrics.horizontalAdvance(text) <= box.width();
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip,
                         fits ? text : metrics.elidedText(text, Qt::ElideRight, box.width()));
    }
}

} // namespace platform
