// The item editor's bottom panels (password generator, date picker), the
// closers they share, and the photo viewer.
#include "edit/EditLogItemControllerBase.h"

#include "core/model/Logproperty.h"
#include "edit/CustomDatePicker.h"
#include "edit/DatePanel.h"
#include "edit/ItemEditCell.h"
#include "edit/MediumDate.h"
#include "edit/PasswordGenerator.h"
#include "edit/PasswordPanel.h"
#include "edit/PhotoViewer.h"
#include "platform/app/Analytics.h"
#include "platform/app/Clock.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"

#include <QLabel>

using platform::ViewAnimation;

namespace {
// These values go into m_openPanel, where 0 means that no panel is open.
constexpr int kGenerator = 1;
constexpr int kDatePanel = 2;
} // namespace

// Slides the panel up from the bottom (unless it is up) and binds it to the
// entry it writes to.
void EditLogItemControllerBase::openPanel(QWidget* panel, int which, const ItemEntry& entry)
{
    // The keyboard goes first, so text still being typed is in its entry before the callers read
    // the entry's value for the panel.
    downAllTextField();
    // Only the other panel is closed. Opening the same panel for another row just binds it to the
    // new entry, without a second slide.
    if (which == kGenerator)
        doDonePickerView();
    else
        doDonePasswordView();
    m_tableView->setBottomContentInset(panelInset(panel));
    const int row = m_logic.rowOfEntry(entry);
    if (row >= 0)
        m_tableView->selectRowAtIndexPath({0, row}, true, platform::TableView::ScrollPosition::Bottom);
    // Set after the other panel has been closed, because closePanel clears m_panelEntry.
    m_panelEntry = entry;
    const int height = view()->height();
    if (m_openPanel != which || !panel->isVisible()) {
        // Stops a slide-out that may still be running. It comes before show(), because m_openPanel
        // is not set yet and an ending slide-out could hide the panel.
        ViewAnimation::removeAllAnimations(panel);
        // The panel starts just below the view: with a view 800 high and a panel 260 high, it
        // moves from y = 800 to y = 540.
        ViewAnimation::setFrame(panel, QRect(0, height, view()->width(), panel->height()));
        panel->show();
        panel->raise();
        ViewAnimation::animate(panelSeconds, [panel, height] {
            ViewAnimation::setOrigin(panel, QPoint(0, height - panel->height()));
        });
    }
    m_openPanel = which;
}

// Slides the panel away; the open-panel state is kept per panel, so a panel
// still sliding out never closes the other.
void EditLogItemControllerBase::closePanel(QWidget* panel, int which)
{
    if (m_openPanel != which)
        return;
    // The state is cleared before the slide starts, so a control moved while the panel leaves no
    // longer writes to the entry.
    m_openPanel = 0;
    m_panelEntry.reset();
    QPointer<EditLogItemControllerBase> self(this);
    const int height = view()->height();
    ViewAnimation::animate(
        panelSeconds, [panel, height] { ViewAnimation::setOrigin(panel, QPoint(0, height)); },
        [self, panel, which](bool) {
            // The screen may have gone while the panel slid away.
            if (!self)
                return;
            // A panel opened again during its slide-out must stay visible. The inset is reset only
            // if no panel is open by then; after a change from generator to date panel, the date
            // panel's inset remains.
            if (self->m_openPanel != which)
                panel->hide();
            if (self->m_openPanel == 0)
                self->m_tableView->setBottomContentInset(0);
        });
}

void EditLogItemControllerBase::doPasswordAction(const ItemEntry& entry)
{
    platform::Analytics::logEvent(QStringLiteral("4_ITEM_PASSWORD"));
    openPanel(m_passwordView, kGenerator, entry);
    // The controls are reset before the slider is read, so the bubble shows the length that
    // belongs to the reset position.
    m_passwordView->resetControls();
    m_passwordView->setBubbleText(QString::number(PasswordGenerator::lengthForSlider(m_passwordView->sliderValue())));
    m_passwordView->passShowLbel()->setText(m_logic.workingCopy().plainValue(entry).value_or(QString()));
}

// The field on screen and the entry get the same text.
void EditLogItemControllerBase::writeToEntry(const ItemEntry& entry, const QString& text)
{
    // The entry is written even when its row has no cell at the moment; only the update on screen
    // depends on the cell.
    m_logic.workingCopy().changeValue(entry, text);
    const int row = m_logic.rowOfEntry(entry);
    if (row < 0)
        return;
    auto* cell = qobject_cast<ItemEditCell*>(m_tableView->cellForRowAtIndexPath({0, row}));
    // The cell is checked against the entry, so the text can't land in a row that now shows
    // another one.
    if (!cell || cell->entry() != entry)
        return;
    cell->valueField()->showText(text);
}

void EditLogItemControllerBase::doSwitchOrSliderChange()
{
    // A removed entry or a closed panel ends this. Otherwise each change of a control makes a
    // whole new password, which replaces the entry's value at once.
    const ItemEntry entry = m_panelEntry.lock();
    if (!entry || m_openPanel != kGenerator)
        return;
    const int length = PasswordGenerator::lengthForSlider(m_passwordView->sliderValue());
    m_passwordView->setBubbleText(QStringLiteral("%1").arg(length));
    const QString password = PasswordGenerator::doGetPassFirst_lettle(
        length, m_passwordView->numberSwitch()->isOn(), m_passwordView->symbolSwitch()->isOn(),
        m_passwordView->repeatSwitch()->isOn(), m_passwordView->capitaSwitch()->isOn());
    writeToEntry(entry, password);
    m_passwordView->passShowLbel()->setText(password);
}

void EditLogItemControllerBase::doDonePasswordView()
{
    closePanel(m_passwordView, kGenerator);
}

void EditLogItemControllerBase::doDatePickerAction(const ItemEntry& entry)
{
    openPanel(m_datePopView, kDatePanel, entry);
    // The wheels start at the field's own date, which stays until a turn; a
    // field without one gets today at once.
    const auto value = m_logic.workingCopy().plainValue(entry);
    // A value that can't be read as a date is treated like an empty one, so today's date replaces
    // it.
    const auto date = value ? MediumDate::parse(*value) : std::nullopt;
    const QDate shown = date ? *date : platform::Clock::now().toLocalTime().date();
    m_datePopView->cusDatePicker()->setDate(shown);
    if (!date)
        writeToEntry(entry, MediumDate::text(shown));
}

void EditLogItemControllerBase::doGetCustomDate(const QDate& date)
{
    // The weak reference is locked for the write, so a turn of the wheels after the entry has gone
    // does nothing.
    if (const ItemEntry entry = m_panelEntry.lock(); entry && m_openPanel == kDatePanel)
        writeToEntry(entry, MediumDate::text(date));
}

void EditLogItemControllerBase::doDonePickerView()
{
    closePanel(m_datePopView, kDatePanel);
}

void EditLogItemControllerBase::downAllTextField()
{
    // The name field comes first because giving up its keyboard can clear m_currentField through
    // commitField; that member is read only afterwards.
    if (m_headField->isFirstResponder())
        m_headField->resignFirstResponder();
    if (platform::TextField* field = m_currentField; field && field->isFirstResponder())
        field->resignFirstResponder();
}

void EditLogItemControllerBase::downAllPopUI()
{
    downAllTextField();
    doDonePasswordView();
    doDonePickerView();
    m_tableView->setBottomContentInset(0);
}

void EditLogItemControllerBase::downAllPopUI2()
{
    downAllTextField();
    // Unlike downAllPopUI, this bypasses closePanel: the panels slide below the view but are not
    // hidden, and the table returns to its top. With m_openPanel at 0, openPanel still brings such
    // a panel back up.
    m_openPanel = 0;
    m_panelEntry.reset();
    const int height = view()->height();
    for (QWidget* panel : {static_cast<QWidget*>(m_passwordView), static_cast<QWidget*>(m_datePopView)}) {
        if (!panel->isVisible())
            continue;
        ViewAnimation::animate(panelSeconds, [panel, height] { ViewAnimation::setOrigin(panel, QPoint(0, height)); });
    }
    m_tableView->setContentOffset(QPoint(0, 0), false);
    m_tableView->setBottomContentInset(0);
}

void EditLogItemControllerBase::scrollViewWillBeginDragging(platform::TableView*)
{
    downAllPopUI();
}

void EditLogItemControllerBase::keepPhotoViewer(PhotoViewer* viewer)
{
    viewer->takeOut();
}

void EditLogItemControllerBase::showEditImageV(const ItemEntry& entry)
{
    downAllPopUI();
    const QImage picture = m_logic.workingCopy().picture(entry);
    QWidget* host = photoHost();
    // Without a host view there is no size to fit the picture into, so the viewer stays closed.
    if (!host)
        return;
    m_showImagView()->open(host, picture, photoFrame(picture, host->size()));
}
