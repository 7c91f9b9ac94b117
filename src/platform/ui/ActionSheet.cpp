/*
 * Builds and places a sheet of choices on top of ButtonPrompt. The constructor adds the buttons,
 * showInView() and showFromRect() set the anchor, and both go on to present() with the host
 * window. buildPanel() makes the widgets, and placePanel() works out their rectangle: along the
 * bottom edge when the anchor is empty, otherwise below or above the anchor at a fixed width. Taps
 * and dismissals come back through the report methods, which pass them to the delegate if there is
 * one.
 */
#include "platform/ui/ActionSheet.h"

#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Window.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace platform {

namespace {

constexpr int kSheetMargin = 8;
constexpr int kSheetButtonHeight = 44;
constexpr int kPopoverWidth = 272;

// A rounded box with an empty vertical layout for the caller to fill. The style names the object
// because a QLabel is a QFrame too and would otherwise get the same background.
QFrame* group(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName("sheetGroup");
    frame->setStyleSheet("QFrame#sheetGroup { background: rgb(248,248,248); border-radius: 6px; }");
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return frame;
}

} // namespace

ActionSheet::ActionSheet(const QString& title, ActionSheetDelegate* delegate, const QString& cancelButtonTitle,
                         const QString& destructiveButtonTitle, const QStringList& otherButtonTitles,
                         QObject* parent)
    : ButtonPrompt(title, parent)
    , m_delegate(delegate)
{
    // The order of adding settles the indexes: a destructive title, two others and a cancel title
    // give 0, 1, 2 and 3. An empty title adds no button and leaves its index unset.
    if (!destructiveButtonTitle.isEmpty())
        m_destructiveIndex = addButtonWithTitle(destructiveButtonTitle);
    for (const QString& other : otherButtonTitles)
        addButtonWithTitle(other);
    if (!cancelButtonTitle.isEmpty())
        m_cancelIndex = addButtonWithTitle(cancelButtonTitle);
}

// Searches in index order, so a destructive button at 0 makes the answer 1. The result is -1 when
// there is nothing but destructive and cancel buttons.
int ActionSheet::firstOtherButtonIndex() const
{
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (i != m_cancelIndex && i != m_destructiveIndex)
            return i;
    }
    return -1;
}

QList<ActionSheet*> ActionSheet::visibleSheets()
{
    QList<ActionSheet*> sheets;
    for (ButtonPrompt* prompt : shownPrompts()) {
        // The list is shared with other kinds of prompt, such as alerts, which the cast filters
        // out.
        if (auto* sheet = qobject_cast<ActionSheet*>(prompt))
            sheets << sheet;
    }
    return sheets;
}

void ActionSheet::showInView(QWidget* view)
{
    // Clears what an earlier showFromRect() may have left, so that the sheet goes to the bottom.
    m_anchor = QRect();
    showOver(view);
}

void ActionSheet::showFromRect(const QRect& rect, QWidget* view, bool animated)
{
    Q_UNUSED(animated)
    QWidget* host = view ? view->window() : Window::current();
    // Moved into the window's coordinates, in which placePanel() works. Without a view there is
    // nothing to map from, so the anchor stays empty and the sheet goes to the bottom.
    m_anchor = (view && host) ? QRect(view->mapTo(host, rect.topLeft()), rect.size()) : QRect();
    showOver(view);
}

void ActionSheet::showOver(QWidget* view)
{
    QWidget* host = view ? view->window() : Window::current();
    present(host);
}

QWidget* ActionSheet::buildPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName("actionSheetPanel");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSheetMargin);

    QFrame* choices = group(panel);
    if (!title().isEmpty()) {
        auto* label = new QLabel(title(), choices);
        label->setFont(Font::named("HelveticaNeue", 13));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setContentsMargins(12, 10, 12, 10);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Color::grey(143));
        label->setPalette(p);
        choices->layout()->addWidget(label);
    }
    // The target needs its layout beforehand; group() sees to that.
    auto addButton = [this](int index, QWidget* into) {
        auto* button = static_cast<Button*>(makeButton(index, into));
        const bool cancel = index == m_cancelIndex;
        button->setFont(Font::named(cancel ? "HelveticaNeue-Medium" : "HelveticaNeue", 19));
        button->setTitleColor(index == m_destructiveIndex ? Color::rgb(255, 59, 48) : Color::rgb(0, 122, 255));
        button->setMinimumHeight(kSheetButtonHeight);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        into->layout()->addWidget(button);
    };
    // Cancel is held back here and gets a box of its own below the choices.
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (i != m_cancelIndex)
            addButton(i, choices);
    }
    layout->addWidget(choices);
    // Without a title or any button but cancel, this would be an empty box.
    choices->setVisible(choices->layout()->count() > 0);
    if (m_cancelIndex >= 0) {
        QFrame* cancel = group(panel);
        addButton(m_cancelIndex, cancel);
        layout->addWidget(cancel);
    }
    return panel;
}

QRect ActionSheet::placePanel(const QSize& area, const QSize& panelHint)
{
    if (m_anchor.isEmpty()) {
        // An area 375 wide gives a width of 359 at x 8; one 768 wide reaches the limit of 400 and
        // is centred at x 184.
        const int width = qMin(area.width() - 2 * kSheetMargin, 400);
        QWidget* p = panel();
        const int height = (p && p->hasHeightForWidth()) ? p->heightForWidth(width) : panelHint.height();
        return QRect((area.width() - width) / 2, area.height() - height - kSheetMargin, width, height);
    }
    QWidget* p = panel();
    // A wrapped title makes the height depend on the width, so the size hint serves only when the
    // panel has no such rule.
    const int height = (p && p->hasHeightForWidth()) ? p->heightForWidth(kPopoverWidth) : panelHint.height();
    int x = m_anchor.center().x() - kPopoverWidth / 2;
    // Keeps the popover inside the margins: in an area 320 wide, x lies between 8 and 40. The
    // inner qMax stops the upper bound from dropping below the lower one in a narrow area, which
    // qBound does not allow.
    x = qBound(kSheetMargin, x, qMax(kSheetMargin, area.width() - kPopoverWidth - kSheetMargin));
    // QRect::bottom() is the last row inside, hence the 1: an anchor at y 100 and 40 high has
    // bottom 139, and the popover starts at 148.
    int y = m_anchor.bottom() + 1 + kSheetMargin;
    // No room below, so it goes above the anchor, but not past the top margin, even if it then
    // covers the anchor.
    if (y + height > area.height() - kSheetMargin)
        y = qMax(kSheetMargin, m_anchor.top() - kSheetMargin - height);
    return QRect(x, y, kPopoverWidth, height);
}

void ActionSheet::backgroundTapped()
{
    buttonTapped(m_cancelIndex);
}

void ActionSheet::reportClicked(int index)
{
    if (m_delegate)
        m_delegate->actionSheet_clickedButtonAtIndex(this, index);
}

void ActionSheet::reportWillDismiss(int index)
{
    if (m_delegate)
        m_delegate->actionSheet_willDismissWithButtonIndex(this, index);
}

void ActionSheet::reportDidDismiss(int index)
{
    if (m_delegate)
        m_delegate->actionSheet_didDismissWithButtonIndex(this, index);
}

} // namespace platform
