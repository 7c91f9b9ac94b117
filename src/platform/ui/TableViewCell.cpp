/*
 * Builds one table row as a widget and turns mouse input on it into signals. The constructor makes
 * the built-in child widgets once; after that, most setters store a value and call layoutSubviews,
 * which works out the geometry afresh from the stored state. Selection and highlight take a second
 * path through updateSelectionLook, which changes visibility and stacking but not geometry. A tap
 * is only reported: the cell does not select itself, so whoever receives the signal has to call
 * setSelected.
 */
#include "platform/ui/TableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/CellGlyphs.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"

#include <QLabel>
#include <QMouseEvent>

namespace platform {

namespace {

// Used left of the image, on both sides of the text and right of the accessory.
constexpr int kCellMargin = 15;

} // namespace

TableViewCell::TableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
    , m_reuseIdentifier(reuseIdentifier)
    , m_contentView(new QWidget(this))
    , m_accessoryTypeView(new ImageView(this))
    , m_defaultSelectedBackground(new QWidget(this))
    , m_separator(new QWidget(this))
    , m_editingControl(new Button(this))
    , m_deleteButton(new Button(QStringLiteral("Delete"), this))
    , m_reorderControl(new ImageView(CellGlyphs::reorderHandle(), this))
{
    m_contentView->setObjectName("contentView");
    m_imageView = new ImageView(m_contentView);
    m_textLabel = new QLabel(m_contentView);
    m_detailTextLabel = new QLabel(m_contentView);
    m_textLabel->setObjectName("textLabel");
    m_detailTextLabel->setObjectName("detailTextLabel");
    m_textLabel->setFont(Font::system(17));
    const bool subtitle = style == Style::Subtitle;
    m_detailTextLabel->setFont(Font::system(subtitle ? 12 : 17));
    QPalette detailPalette = m_detailTextLabel->palette();
    detailPalette.setColor(QPalette::WindowText, subtitle ? Qt::black : Color::rgb(142, 142, 147));
    m_detailTextLabel->setPalette(detailPalette);
    // The Default style hides the detail label but still creates it, so the pointer is valid in
    // each style.
    m_detailTextLabel->setVisible(style != Style::Default);
    if (style == Style::Value1)
        m_detailTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (style == Style::Value2) {
        m_textLabel->setFont(Font::boldSystem(12));
        m_textLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette p = m_textLabel->palette();
        p.setColor(QPalette::WindowText, Color::rgb(0, 122, 255));
        m_textLabel->setPalette(p);
    }

    Color::fill(m_defaultSelectedBackground, Color::grey(217));
    m_defaultSelectedBackground->hide();
    m_accessoryTypeView->hide();
    m_separator->setObjectName("separator");
    Color::fill(m_separator, Color::rgb(200, 199, 204));

    m_editingControl->setObjectName("editingControl");
    m_editingControl->hide();
    connect(m_editingControl, &Button::clicked, this, &TableViewCell::editingControlTapped);

    m_deleteButton->setObjectName("deleteConfirmationButton");
    m_deleteButton->setBackgroundColor(Color::rgb(255, 59, 48));
    m_deleteButton->setTitleColor(Qt::white);
    m_deleteButton->setFont(Font::system(15));
    m_deleteButton->hide();
    connect(m_deleteButton, &Button::clicked, this, &TableViewCell::deleteConfirmed);

    m_reorderControl->setObjectName("reorderControl");
    m_reorderControl->setContentMode(ImageView::ContentMode::Center);
    m_reorderControl->setUserInteractionEnabled(true);
    // The handle's mouse events go to eventFilter, which consumes the drag events so that they do
    // not also count as a press or tap on the cell.
    m_reorderControl->installEventFilter(this);
    m_reorderControl->hide();

    setBackgroundColor(Qt::white);
    resize(320, 44);
}

void TableViewCell::setAccessoryType(AccessoryType type)
{
    m_accessoryType = type;
    // The glyph has to take its size before the layout, because layoutSubviews places an accessory
    // by its current size.
    m_accessoryTypeView->setImage(CellGlyphs::accessory(type));
    m_accessoryTypeView->sizeToFit();
    layoutSubviews();
}

void TableViewCell::setAccessoryView(QWidget* view)
{
    // Without this check, setting the same view again would delete it and then keep using it. The
    // cell owns the view and deletes it when another one, or null, replaces it.
    if (m_accessoryView == view)
        return;
    delete m_accessoryView.data();
    m_accessoryView = view;
    if (view) {
        view->setParent(this);
        // Qt hides a widget when its parent changes, so it has to be shown again.
        view->show();
    }
    layoutSubviews();
}

// Editing hides both kinds of accessory; otherwise a custom view wins over the accessory type's
// glyph.
QWidget* TableViewCell::shownAccessory() const
{
    if (m_editing)
        return nullptr;
    if (m_accessoryView)
        return m_accessoryView;
    return m_accessoryType == AccessoryType::None ? nullptr : m_accessoryTypeView;
}

void TableViewCell::setBackgroundView(QWidget* view)
{
    if (m_backgroundView == view)
        return;
    delete m_backgroundView.data();
    m_backgroundView = view;
    if (view) {
        view->setParent(this);
        // A newly parented child lands on top of its siblings, where it would cover the labels.
        view->lower();
        view->show();
    }
    layoutSubviews();
}

void TableViewCell::setSelectedBackgroundView(QWidget* view)
{
    if (m_selectedBackgroundView == view)
        return;
    delete m_selectedBackgroundView.data();
    m_selectedBackgroundView = view;
    // Not shown here, unlike the normal background: updateSelectionLook decides whether it is
    // visible, and goes back to the default grey one when view is null.
    if (view)
        view->setParent(this);
    updateSelectionLook();
    layoutSubviews();
}

void TableViewCell::setBackgroundImage(const Image& image)
{
    // A null image removes the background. Any other image makes a new view, so the previous one
    // is deleted even if the picture is the same.
    setBackgroundView(image.isNull() ? nullptr : new ImageView(image));
}

void TableViewCell::setSelectedBackgroundImage(const Image& image)
{
    setSelectedBackgroundView(image.isNull() ? nullptr : new ImageView(image));
}

void TableViewCell::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    Color::fill(this, color);
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    updateSelectionLook();
}

void TableViewCell::setSelected(bool selected, bool animated)
{
    Q_UNUSED(animated)
    m_selected = selected;
    updateSelectionLook();
}

void TableViewCell::setHighlighted(bool highlighted, bool animated)
{
    Q_UNUSED(animated)
    m_highlighted = highlighted;
    updateSelectionLook();
}

void TableViewCell::updateSelectionLook()
{
    // SelectionStyle None keeps the background hidden, but the pictures below still switch to
    // their highlighted state.
    const bool lit = (m_selected || m_highlighted) && m_selectionStyle != SelectionStyle::None;
    QWidget* look = m_selectedBackgroundView ? m_selectedBackgroundView.data() : m_defaultSelectedBackground;
    if (m_selectedBackgroundView)
        m_defaultSelectedBackground->hide();
    look->setVisible(lit);
    // Puts the look directly beneath the content and so above the normal background, which was
    // lowered to the bottom.
    look->stackUnder(m_contentView);
    // The search is recursive, so image views that callers nest inside the content view are
    // highlighted too.
    const auto pictures = m_contentView->findChildren<ImageView*>();
    for (ImageView* picture : pictures)
        picture->setHighlighted(m_selected || m_highlighted);
}

void TableViewCell::setEditing(bool editing, bool animated)
{
    Q_UNUSED(animated)
    m_editing = editing;
    // Leaving editing also drops an open delete confirmation, so it does not come back the next
    // time editing starts.
    if (!editing)
        m_showsDeleteConfirmation = false;
    layoutSubviews();
}

void TableViewCell::setEditingStyle(EditingStyle style)
{
    m_editingStyle = style;
    updateEditingControlImage();
    layoutSubviews();
}

void TableViewCell::updateEditingControlImage()
{
    // The None style leaves the old image in place, since layoutSubviews hides the control in that
    // case.
    if (m_editingStyle == EditingStyle::Delete)
        m_editingControl->setImage(CellGlyphs::deleteControl());
    else if (m_editingStyle == EditingStyle::Insert)
        m_editingControl->setImage(CellGlyphs::insertControl());
}

void TableViewCell::setShowsReorderControl(bool shows)
{
    m_showsReorderControl = shows;
    layoutSubviews();
}

void TableViewCell::setShowsDeleteConfirmation(bool shows)
{
    m_showsDeleteConfirmation = shows;
    layoutSubviews();
}

void TableViewCell::setSeparator(const QColor& color, bool visible, int leftInset)
{
    Color::fill(m_separator, color);
    m_separatorVisible = visible;
    m_separatorInset = leftInset;
    layoutSubviews();
}

// Clears only selection, press and delete confirmation. Texts, images, accessory, backgrounds and
// editing state stay as the previous row left them, so the code filling the cell must set whatever
// differs. Clearing the press means a late mouse release reports no tap for the new row.
void TableViewCell::prepareForReuse()
{
    m_selected = false;
    m_highlighted = false;
    m_pressed = false;
    m_showsDeleteConfirmation = false;
    updateSelectionLook();
    layoutSubviews();
}

// Narrows the span from left to right as each control claims its edge; the content view gets what
// remains. For example, a 320 by 44 cell that is not editing, with a 10 by 14 accessory, puts the
// accessory at x 295, y 15 and leaves the content 295 wide.
void TableViewCell::layoutSubviews()
{
    const int w = width();
    const int h = height();
    int left = 0;
    int right = w;

    const bool editingControl = m_editing && m_editingStyle != EditingStyle::None;
    m_editingControl->setVisible(editingControl);
    if (editingControl) {
        m_editingControl->setGeometry(0, 0, EditingControlWidth, h);
        left = EditingControlWidth;
    }

    // The handle gives way to the delete button, which then takes the right edge.
    const bool reorder = m_editing && m_showsReorderControl && !m_showsDeleteConfirmation;
    m_reorderControl->setVisible(reorder);
    if (reorder) {
        m_reorderControl->setGeometry(w - ReorderControlWidth, 0, ReorderControlWidth, h);
        right -= ReorderControlWidth;
    }

    // Depends on the confirmation flag alone, so the button can also appear on a cell that is not
    // editing.
    m_deleteButton->setVisible(m_showsDeleteConfirmation);
    if (m_showsDeleteConfirmation) {
        m_deleteButton->setGeometry(right - DeleteButtonWidth, 0, DeleteButtonWidth, h);
        m_deleteButton->raise();
        right -= DeleteButtonWidth;
    }

    QWidget* accessory = shownAccessory();
    m_accessoryTypeView->setVisible(accessory == m_accessoryTypeView);
    if (m_accessoryView)
        m_accessoryView->setVisible(accessory == m_accessoryView);
    if (accessory) {
        const QSize size = accessory->size();
        right -= kCellMargin;
        accessory->move(right - size.width(), (h - size.height()) / 2);
        right -= size.width();
    }

    m_contentView->setGeometry(left, 0, qMax(0, right - left), h);
    // Backgrounds cover the whole cell, not just the content, so the selection also runs behind
    // the accessory and the controls.
    for (QWidget* background : {m_backgroundView.data(), m_selectedBackgroundView.data(), m_defaultSelectedBackground}) {
        if (background)
            background->setGeometry(rect());
    }
    m_separator->setVisible(m_separatorVisible);
    m_separator->setGeometry(m_separatorInset, h - 1, qMax(0, w - m_separatorInset), 1);
    // Comes after the delete button is raised, so the line stays on top of it and of views added
    // later.
    m_separator->raise();
    layoutLabels();
}

// Works within the content view, so its geometry must be set first. With content 295 wide, a 29 by
// 29 image moves the text to x 59 and leaves it 221; without an image the text starts at 15 and
// has 265. Size hints are read here, so text changed later is measured at the next layout.
void TableViewCell::layoutLabels()
{
    const int w = m_contentView->width();
    const int h = m_contentView->height();
    int x = kCellMargin;
    if (!m_imageView->image().isNull()) {
        // Images are cut down to the content size but never enlarged.
        const QSize size = m_imageView->image().size().toSize().boundedTo(QSize(w, h));
        m_imageView->setGeometry(kCellMargin, (h - size.height()) / 2, size.width(), size.height());
        x += size.width() + kCellMargin;
    }
    m_imageView->setVisible(!m_imageView->image().isNull());
    const int textWidth = qMax(0, w - x - kCellMargin);

    switch (m_style) {
    case Style::Default:
        m_textLabel->setGeometry(x, 0, textWidth, h);
        break;
    case Style::Subtitle: {
        const int top = m_textLabel->sizeHint().height();
        const int bottom = m_detailTextLabel->sizeHint().height();
        // Centres the two lines as one block: heights of 20 and 14 in a 44 high cell put the title
        // at y 5 and the detail at 25.
        const int y = (h - top - bottom) / 2;
        m_textLabel->setGeometry(x, y, textWidth, top);
        m_detailTextLabel->setGeometry(x, y + top, textWidth, bottom);
        break;
    }
    case Style::Value1: {
        // The detail text is served first and the title gets the rest, less a gap of 6. With 265
        // available from x 15 and a detail 80 wide, the title gets 179 and the detail starts at
        // 200. A detail wider than the space leaves the title no width.
        const int detail = qMin(m_detailTextLabel->sizeHint().width(), textWidth);
        m_textLabel->setGeometry(x, 0, qMax(0, textWidth - detail - 6), h);
        m_detailTextLabel->setGeometry(x + textWidth - detail, 0, detail, h);
        break;
    }
    case Style::Value2: {
        // The title column is fixed, so the details of rows without an image line up at x 88.
        constexpr int kTitleWidth = 67;
        m_textLabel->setGeometry(x, 0, kTitleWidth, h);
        m_detailTextLabel->setGeometry(x + kTitleWidth + 6, 0, qMax(0, textWidth - kTitleWidth - 6), h);
        break;
    }
    }
}

void TableViewCell::resizeEvent(QResizeEvent*)
{
    layoutSubviews();
}

void TableViewCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Recorded even when no highlight is shown, so cells that are editing or have no selection
    // style still report taps.
    m_pressed = true;
    if (m_selectionStyle != SelectionStyle::None && !m_editing)
        setHighlighted(true, false);
}

void TableViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    // The highlight ends before the signal goes out, so a slot that selects the cell has the last
    // word on its look.
    if (m_highlighted)
        setHighlighted(false, false);
    // Qt sends the release to the widget that was pressed, even outside its bounds; letting go out
    // there cancels the tap.
    if (rect().contains(event->position().toPoint()))
        emit tapped();
}

bool TableViewCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_reorderControl) {
        // Null for events that are not mouse events, which then fall through to the base class.
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (mouse && event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            // Global positions stay comparable during a drag even if the cell itself is moved.
            emit reorderPressed(mouse->globalPosition().toPoint());
            return true;
        }
        // A move event carries no single button, so the set of held buttons is tested instead.
        if (mouse && event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            emit reorderMoved(mouse->globalPosition().toPoint());
            return true;
        }
        if (mouse && event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            emit reorderReleased(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
