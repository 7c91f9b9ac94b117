/*
 * Builds and places a centred alert, with optional text fields, on top of ButtonPrompt. The alert
 * owns its fields: setAlertViewStyle() creates them, buildPanel() lends them to the panel and
 * releasePanelContent() takes them back, so that what was typed can be read after the panel is
 * gone. show() picks the host window and hands over to present(). Taps and dismissals return
 * through the report methods to the delegate, if one is set.
 */
#include "platform/ui/AlertView.h"

#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace platform {

namespace {

constexpr int kPanelWidth = 270;
constexpr int kAlertButtonHeight = 44;

QLabel* centredLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // A hidden label takes no room in the layout, so an empty title or message leaves no gap.
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

AlertView::AlertView(const QString& title, const QString& message, AlertViewDelegate* delegate,
                     const QString& cancelButtonTitle, const QStringList& otherButtonTitles, QObject* parent)
    : ButtonPrompt(title, parent)
    , m_message(message)
    , m_delegate(delegate)
{
    // Without a cancel title the other buttons start at 0 instead of 1.
    if (!cancelButtonTitle.isEmpty())
        m_cancelIndex = addButtonWithTitle(cancelButtonTitle);
    for (const QString& other : otherButtonTitles)
        addButtonWithTitle(other);
}

AlertView::~AlertView()
{
    // Fields outside a panel have no parent that would delete them. One still in a panel leaves
    // its parent as it is deleted, so it is not deleted twice.
    qDeleteAll(m_fields);
}

// Gives -1 when cancel is the only button or there are none.
int AlertView::firstOtherButtonIndex() const
{
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (i != m_cancelIndex)
            return i;
    }
    return -1;
}

void AlertView::setAlertViewStyle(Style style)
{
    m_style = style;
    // Old fields go with their text, and pointers from textFieldAtIndex() become invalid. Set the
    // style before show(), as only buildPanel() puts fields into the panel.
    qDeleteAll(m_fields);
    m_fields.clear();
    if (style == Style::Default)
        return;
    const int count = style == Style::LoginAndPasswordInput ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        auto* field = new TextField;
        field->setObjectName(QStringLiteral("alertTextField%1").arg(i));
        // Of the two login fields only the second, at index 1, hides its text.
        const bool secure = style == Style::SecureTextInput || (style == Style::LoginAndPasswordInput && i == 1);
        field->setSecureTextEntry(secure);
        if (style == Style::LoginAndPasswordInput)
            field->setPlaceholder(i == 0 ? QStringLiteral("Login") : QStringLiteral("Password"));
        // The field keeps Return to itself: it taps here.
        connect(field, &TextField::returnPressed, this, [this] {
            // Looked up at each press, so it follows the buttons there are by then; with a
            // negative index Return does nothing.
            if (returnButtonIndex() >= 0)
                buttonTapped(returnButtonIndex());
        });
        m_fields << field;
    }
}

TextField* AlertView::textFieldAtIndex(int index) const
{
    // QList::value() gives null for an index out of range, a negative one included.
    return m_fields.value(index);
}

void AlertView::show()
{
    QWidget* host = Window::current();
    if (!host)
        host = QApplication::activeWindow();
    present(host);
    // Comes after present(), because a new field has no parent before it and so no window in which
    // to take the focus.
    if (!m_fields.isEmpty())
        m_fields.first()->becomeFirstResponder();
}

QList<AlertView*> AlertView::visibleAlerts()
{
    QList<AlertView*> alerts;
    for (ButtonPrompt* prompt : shownPrompts()) {
        if (auto* alert = qobject_cast<AlertView*>(prompt))
            alerts << alert;
    }
    return alerts;
}

QWidget* AlertView::buildPanel()
{
    auto* panel = new QFrame;
    panel->setObjectName("alertPanel");
    panel->setStyleSheet("QFrame#alertPanel { background: rgb(248,248,248); border-radius: 8px; }");
    panel->setFixedWidth(kPanelWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 18, 16, 0);
    layout->setSpacing(6);
    layout->addWidget(centredLabel(title(), Font::named("HelveticaNeue-Medium", 17), panel));
    layout->addWidget(centredLabel(m_message, Font::named("HelveticaNeue", 13), panel));
    for (TextField* field : std::as_const(m_fields)) {
        layout->addWidget(field);
        // A field hidden by releasePanelContent() would stay hidden when its new parent appears,
        // so it is shown explicitly.
        field->show();
    }
    layout->addSpacing(10);

    // Two buttons share a row, cancel on the left; more stack, cancel last.
    QList<int> order;
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (i != m_cancelIndex)
            order << i;
    }
    // With cancel at 0 and one other button the order is 0, 1; with two others it is 1, 2, 0.
    if (m_cancelIndex >= 0)
        (numberOfButtons() == 2 ? order.prepend(m_cancelIndex) : order.append(m_cancelIndex));

    // The casts give both branches the same type, which the conditional needs.
    QBoxLayout* buttons = numberOfButtons() == 2 ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                 : static_cast<QBoxLayout*>(new QVBoxLayout);
    buttons->setSpacing(0);
    for (int index : order) {
        // The button is made with its own index, not its position, so the delegate gets the same
        // number however the buttons are arranged.
        auto* button = static_cast<Button*>(makeButton(index, panel));
        button->setFont(Font::named(index == m_cancelIndex ? "HelveticaNeue-Medium" : "HelveticaNeue", 17));
        button->setTitleColor(Color::rgb(0, 122, 255));
        button->setMinimumHeight(kAlertButtonHeight);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    return panel;
}

QRect AlertView::placePanel(const QSize& area, const QSize& panelHint)
{
    QWidget* p = panel();
    const int height = (p && p->hasHeightForWidth()) ? p->heightForWidth(kPanelWidth) : panelHint.height();
    // A very tall alert is cut to the height of the area. In an area of 320 by 480, a height of
    // 150 ends up at x 25, y 165.
    QRect place(0, 0, kPanelWidth, qMin(height, area.height()));
    place.moveCenter(QRect(QPoint(0, 0), area).center());
    return place;
}

void AlertView::releasePanelContent()
{
    for (TextField* field : std::as_const(m_fields)) {
        // Without a parent a field outlives the panel, but would be a window of its own if it were
        // visible.
        field->hide();
        field->setParent(nullptr);
    }
}

int AlertView::returnButtonIndex() const
{
    // With fields but no button besides cancel, the base class decides.
    if (!m_fields.isEmpty() && firstOtherButtonIndex() >= 0)
        return firstOtherButtonIndex();
    return ButtonPrompt::returnButtonIndex();
}

void AlertView::reportClicked(int index)
{
    if (m_delegate)
        m_delegate->alertView_clickedButtonAtIndex(this, index);
}

void AlertView::reportWillDismiss(int index)
{
    if (m_delegate)
        m_delegate->alertView_willDismissWithButtonIndex(this, index);
}

void AlertView::reportDidDismiss(int index)
{
    if (m_delegate)
        m_delegate->alertView_didDismissWithButtonIndex(this, index);
}

} // namespace platform
