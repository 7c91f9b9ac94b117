/*
 * Shows a panel of buttons in an overlay over a host widget and takes it down again, telling the
 * subclass at each step. present() builds the overlay and connects it; button clicks, Return and
 * Escape all go through buttonTapped(), which reports the tap and then dismisses. m_visible is
 * true for the length of one showing and keeps it from ending twice. The report calls may delete
 * the prompt, so a QPointer to it is checked after them.
 */
#include "platform/ui/ButtonPrompt.h"

#include "platform/ui/Button.h"
#include "platform/ui/OverlayView.h"
#include "platform/ui/Window.h"

#include <QApplication>

namespace platform {

namespace {

QList<QPointer<ButtonPrompt>>& openPrompts()
{
    static QList<QPointer<ButtonPrompt>> prompts;
    return prompts;
}

} // namespace

ButtonPrompt::ButtonPrompt(const QString& title, QObject* parent)
    : QObject(parent)
    , m_title(title)
{
}

ButtonPrompt::~ButtonPrompt()
{
    // Cleared first because deleting the overlay emits destroyed(), and overlayGone() must then
    // return at once.
    m_visible = false;
    openPrompts().removeAll(this);
    delete m_overlay.data();
}

QList<ButtonPrompt*> ButtonPrompt::shownPrompts()
{
    QList<ButtonPrompt*> prompts;
    for (const auto& prompt : std::as_const(openPrompts())) {
        if (prompt)
            prompts << prompt.data();
    }
    return prompts;
}

int ButtonPrompt::addButtonWithTitle(const QString& title)
{
    m_buttonTitles << title;
    return int(m_buttonTitles.size()) - 1;
}

QAbstractButton* ButtonPrompt::buttonAt(int index) const
{
    return m_buttons.value(index);
}

QWidget* ButtonPrompt::panel() const
{
    return m_overlay ? m_overlay->panel() : nullptr;
}

QAbstractButton* ButtonPrompt::makeButton(int index, QWidget* parent)
{
    auto* button = new Button(m_buttonTitles.value(index), parent);
    button->setObjectName(QStringLiteral("promptButton%1").arg(index));
    button->setTag(index);
    // Tab reaches a prompt's buttons; a tap gives them no focus mark.
    button->setFocusPolicy(Qt::TabFocus);
    m_buttons.insert(index, button);
    connect(button, &Button::clicked, this, [this, index] { buttonTapped(index); });
    return button;
}

void ButtonPrompt::present(QWidget* host)
{
    if (m_visible)
        return;
    // Settled when shown: giving the prompt a parent later doesn't change whether this showing
    // ends in its deletion.
    m_deleteWhenDismissed = parent() == nullptr;
    m_buttons.clear();
    m_overlay = new OverlayView(host);
    m_overlay->setPanel(buildPanel());
    m_overlay->setPlacement([this](const QSize& area, const QSize& hint) { return placePanel(area, hint); });
    connect(m_overlay, &OverlayView::backgroundTapped, this, [this] { backgroundTapped(); });
    connect(m_overlay, &OverlayView::returnPressed, this, [this] {
        if (returnButtonIndex() >= 0)
            buttonTapped(returnButtonIndex());
    });
    connect(m_overlay, &OverlayView::escapePressed, this, [this] {
        if (m_cancelIndex >= 0)
            buttonTapped(m_cancelIndex);
    });
    connect(m_overlay, &QObject::destroyed, this, &ButtonPrompt::overlayGone);
    m_visible = true;
    openPrompts().append(this);
    // Must come before holdKeyboard(), which moves the focus.
    m_focusBefore = FocusReturn(QApplication::focusWidget());
    m_overlay->show();
    m_overlay->raise();
    if (auto* window = qobject_cast<Window*>(host))
        window->raiseOverlays();
    m_overlay->holdKeyboard();
}

int ButtonPrompt::returnButtonIndex() const
{
    // With no cancel button and three others this is 0; with no buttons it is -1, and Return does
    // nothing.
    return m_cancelIndex >= 0 ? m_cancelIndex : (numberOfButtons() > 0 ? 0 : -1);
}

// The window went with the prompt on it: nothing was tapped or dismissed.
void ButtonPrompt::overlayGone()
{
    if (!m_visible)
        return;
    m_visible = false;
    openPrompts().removeAll(this);
    m_buttons.clear();
    if (m_deleteWhenDismissed)
        deleteLater();
}

void ButtonPrompt::buttonTapped(int index)
{
    if (!m_visible)
        return;
    // The report may delete the prompt or dismiss it itself; in both cases no second dismissal
    // follows.
    QPointer<ButtonPrompt> self(this);
    reportClicked(index);
    if (self && m_visible)
        dismissWithClickedButtonIndex(index, true);
}

void ButtonPrompt::dismissWithClickedButtonIndex(int index, bool animated)
{
    Q_UNUSED(animated)
    if (!m_visible)
        return;
    // Cleared before any report, so a dismissal made from inside one returns at once, as does
    // overlayGone() when the overlay is deleted later.
    m_visible = false;
    openPrompts().removeAll(this);
    QPointer<ButtonPrompt> self(this);
    reportWillDismiss(index);
    if (!self)
        return;
    // Asked before the panel lets its fields go, which may take the focus.
    QWidget* focused = QApplication::focusWidget();
    const bool heldFocus = m_overlay && (focused == m_overlay || m_overlay->isAncestorOf(focused));
    releasePanelContent();
    if (m_overlay) {
        m_overlay->hide();
        // Not deleted on the spot: the call may come from a click on a button inside the overlay,
        // whose code is still running.
        m_overlay->deleteLater();
        m_overlay = nullptr;
    }
    // The field typed in gets its caret back where it was.
    if (heldFocus)
        m_focusBefore.giveBack();
    m_buttons.clear();
    emit dismissed(index);
    if (!self)
        return;
    reportDidDismiss(index);
    if (self && m_deleteWhenDismissed)
        deleteLater();
}

} // namespace platform
