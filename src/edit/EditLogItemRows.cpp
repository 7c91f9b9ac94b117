// The item editor's table: sections and rows of each mode, their heights,
// cells and taps.
#include "edit/EditLogItemControllerBase.h"

#include "core/model/Logimage.h"
#include "core/model/Logproperty.h"
#include "edit/EditingArrow.h"
#include "edit/ItemEditCell.h"
#include "edit/ItemImageCell.h"
#include "edit/ItemNameRules.h"
#include "core/AppCore.h"
#include "shared/AutoCapitalization.h"
#include "shared/ItemShowCell.h"
#include "shared/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "core/model/FieldTypes.h"

#include <QFontMetrics>
#include <QLabel>

using platform::IndexPath;
using platform::TableView;
using Row = EditLogItemLogic::Row;

namespace {

// Height of the editing rows apart from the name row, whose height comes from nameRowHeight(). It
// is also the view-mode height of an entry that is not a field, such as a picture.
constexpr int kEditRowHeight = 50;
// Least height labelHeight() returns, so a row with an empty value keeps room for a line.
constexpr int kMinTextHeight = 21;
// Serves twice for the group and note rows: as the least height of their text, and as the space
// added around it for the heading and margins.
constexpr int kMinLabelHeight = 25;
const QColor kNameColour(19, 216, 207);

// Turns a keyboard number into Qt's input hints. Numbers without a case get no hint, which leaves
// the ordinary keyboard. The hints steer an input method; they do not validate the text.
Qt::InputMethodHints hintsForKeyboard(int keyboard)
{
    switch (keyboard) {
    case 2:
        return Qt::ImhPreferNumbers;
    case 3:
        return Qt::ImhUrlCharactersOnly;
    case 7:
        return Qt::ImhEmailCharactersOnly;
    default:
        return Qt::ImhNone;
    }
}

// A bare widget that paints nothing itself, so a section gap shows what lies behind it. Each call
// makes a new one without a parent.
QWidget* clearView(int height)
{
    auto* view = new QWidget;
    view->resize(320, height);
    return view;
}

} // namespace

// Measures the text wrapped at the given width. The rectangle is 100000 high so that its height
// does not limit the result. Text measuring 18 comes back as 21, while text measuring 36 stays 36.
// Measure with the font and width the label will really use, or the row and its text stop
// matching.
int EditLogItemControllerBase::labelHeight(const QString& text, const QFont& font, int width) const
{
    const QRect bounds = QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
    return std::max(kMinTextHeight, bounds.height());
}

int EditLogItemControllerBase::numberOfSectionsInTableView(TableView*)
{
    return m_logic.numberOfSections();
}

int EditLogItemControllerBase::tableView_numberOfRowsInSection(TableView*, int section)
{
    return m_logic.numberOfRows(section);
}

// Gives an entry's row height. In view mode a field needs its name, its value and 8 points of
// spacing: one line each gives 21 + 21 + 8 = 50. entryCell() spends that spacing as 4 above the
// name, 1 between the texts and 3 below, so change both methods together.
int EditLogItemControllerBase::entryHeight(const ItemEntry& entry)
{
    if (!m_logic.isViewMode())
        return kEditRowHeight;
    auto field = ItemWorkingCopy::asField(entry);
    if (!field)
        return kEditRowHeight;
    // A value that cannot be had counts as empty text here, as it does in entryCell(), so the
    // measured text and the shown text agree.
    const QString value = m_logic.workingCopy().plainValue(entry).value_or(QString());
    return labelHeight(field->propertyName(), m_nameFont, viewTextWidth(true)) +
           labelHeight(value, field->fieldType() == kPasswordField ? m_valueFont2 : m_valueFont, viewTextWidth(false)) + 8;
}

int EditLogItemControllerBase::tableView_heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    const Row kind = m_logic.rowKind(indexPath.section, indexPath.row);
    if (kind == Row::Name)
        return nameRowHeight();
    if (kind == Row::Entry)
        return entryHeight(m_logic.entryAtRow(indexPath.row));
    if (!m_logic.isViewMode())
        return kEditRowHeight;
    QLabel* label = kind == Row::Group ? m_groupLbel : m_noteLbel;
    // The text starts at 23 in the cell, below the heading, and the extra 25 covers that plus 2
    // points beneath. Short text gives 25 + 25 = 50; text 60 high gives 85 and ends at 83.
    return std::max(kMinLabelHeight, labelHeight(label->text(), m_valueFont, viewTextWidth(false))) + kMinLabelHeight;
}

int EditLogItemControllerBase::tableView_heightForHeaderInSection(TableView*, int section)
{
    return headerHeight(section);
}

int EditLogItemControllerBase::tableView_heightForFooterInSection(TableView*, int section)
{
    return footerHeight(section);
}

QWidget* EditLogItemControllerBase::tableView_viewForHeaderInSection(TableView*, int section)
{
    return clearView(headerHeight(section));
}

QWidget* EditLogItemControllerBase::tableView_viewForFooterInSection(TableView*, int section)
{
    return clearView(footerHeight(section));
}

// Gives a plain cell for the fixed rows, reused where possible. A reused cell still holds the
// subviews added earlier, so the caller must look for them by object name before adding its own,
// or they pile up.
platform::TableViewCell* EditLogItemControllerBase::staticCell(TableView* tableView, const QString& identifier)
{
    if (auto* cell = tableView->dequeueReusableCellWithIdentifier(identifier))
        return cell;
    auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, identifier);
    cell->setObjectName(identifier);
    return cell;
}

// Sets up an edit row for a field entry. The entry must be a field, because the result of
// asField() is used unchecked; entryCell() takes pictures out first. The cell may have served
// another field, so visibility, colour, font and hints are set for both outcomes and not only
// switched on.
void EditLogItemControllerBase::fillEditRow(ItemEditCell* cell, const ItemEntry& entry, int row)
{
    auto field = ItemWorkingCopy::asField(entry);
    cell->setEntry(entry);
    cell->nameLbel()->setText(field->propertyName());
    cell->nameLbel()->setFont(m_valueFont);
    cell->nameLbel()->setStyleSheet(QStringLiteral("color: %1;").arg(kNameColour.name()));
    platform::TextField* value = cell->valueField();
    value->setDelegate(this);
    // The tag is the table's row as it stands, whereas the view-mode label's tag has the row
    // offset taken off.
    value->setProperty("tag", row);
    value->setTextColor(field->fieldType() == kUrlField && m_logic.rowOffset() ? kNameColour : QColor(Qt::white));
    value->setFont(editValueFont(field->fieldType() == kPasswordField));
    value->setInputMethodHints(hintsForKeyboard(ItemNameRules::m_getLogpropertyKeyType(field->fieldType())));
    AutoCapitalization::install(value, m_logic.core().session().m_getLogpropertyKeyCaptal(field->propertyName()));
    const bool isPassword = field->fieldType() == kPasswordField;
    const bool isDate = field->fieldType() == kDateField;
    cell->tipBtn()->setVisible(isPassword);
    cell->tipBtn()->setEnabled(isPassword);
    cell->cellBtn()->setVisible(isDate);
    cell->cellBtn()->setEnabled(isDate);
    // A date is changed by its panel, not cleared: the date button covers the field.
    cell->showValue(m_logic.workingCopy().plainValue(entry).value_or(QString()), !isDate);
    // A reused cell still carries the connections of its last entry. Without dropping them, one
    // tap would run the action once for each time the cell was filled, partly for older entries.
    cell->tipBtn()->disconnect(this);
    cell->cellBtn()->disconnect(this);
    // The buttons hold the entry weakly, so a connection left on an idle cell does not keep a
    // removed entry alive. Once the entry is gone, a tap does nothing.
    const std::weak_ptr<SyncRecord> bound = entry;
    connect(cell->tipBtn(), &platform::Button::clicked, this, [this, bound] {
        if (auto target = bound.lock())
            doPasswordAction(target);
    });
    connect(cell->cellBtn(), &platform::Button::clicked, this, [this, bound] {
        if (auto target = bound.lock())
            doDatePickerAction(target);
    });
    // This has to follow the setVisible() calls, because the cell's layout leaves room for the
    // generator button only when it is not hidden. With content 260 wide, the texts can take 260 -
    // 42 - 3 = 215, or 189 beside the 26-wide button.
    cell->setTextWidth(editTextWidth(field->fieldType()));
}

// Picks one of three cells: a picture cell in either mode, then a read-only cell in view mode or
// an edit cell otherwise. The picture test comes first because the code after it uses the field
// without a null check.
platform::TableViewCell* EditLogItemControllerBase::entryCell(TableView* tableView, const ItemEntry& entry, int row)
{
    if (ItemWorkingCopy::asImage(entry)) {
        ItemImageCell* cell = ItemImageCell::dequeueOrMake(tableView);
        cell->setEntry(entry);
        cell->setDataImage(m_logic.workingCopy().picture(entry));
        // In edit mode the picture stands beside the row's field icon.
        cell->showImagV()->move(m_logic.isViewMode() ? 45 - 30 * m_logic.rowOffset() : ItemImageCell::editingPictureLeft,
                                cell->showImagV()->y());
        // Copied after the picture has moved, so the button covers it wherever it stands: left 45
        // in view mode with row offset 0, 15 with offset 1, and 42 in editing.
        cell->cellBtn()->setGeometry(cell->showImagV()->geometry());
        cell->cellBtn()->disconnect(this);
        const std::weak_ptr<SyncRecord> bound = entry;
        connect(cell->cellBtn(), &platform::Button::clicked, this, [this, bound] {
            if (auto target = bound.lock())
                showEditImageV(target);
        });
        return cell;
    }
    auto field = ItemWorkingCopy::asField(entry);
    if (m_logic.isViewMode()) {
        ItemShowCell* cell = ItemShowCell::dequeueOrMake(tableView);
        const QString value = m_logic.workingCopy().plainValue(entry).value_or(QString());
        const QFont& valueFont = field->fieldType() == kPasswordField ? m_valueFont2 : m_valueFont;
        cell->nameLbel()->setText(field->propertyName());
        cell->nameLbel()->setFont(m_nameFont);
        cell->nameLbel()->setStyleSheet(QStringLiteral("color: %1;").arg(kNameColour.name()));
        cell->nameLbel()->setWordWrap(true);
        cell->valueLbel()->setText(value);
        cell->valueLbel()->setFont(valueFont);
        cell->valueLbel()->setWordWrap(true);
        cell->valueLbel()->setStyleSheet(
            QStringLiteral("color: %1;").arg(field->fieldType() == kUrlField && m_logic.rowOffset() ? kNameColour.name()
                                                                                                    : QStringLiteral("white")));
        // Counts the row without the offset: table row 3 with an offset of 1 gets tag 2.
        cell->valueLbel()->setProperty("tag", row - m_logic.rowOffset());
        // The same measurement as in entryHeight(). A name 21 high puts the value at 4 + 21 + 1 =
        // 26, and a one-line value then ends at 47 in a row of 50.
        const int nameHeight = labelHeight(field->propertyName(), m_nameFont, viewTextWidth(true));
        cell->nameLbel()->setGeometry(viewTextLeft(true), 4, viewTextWidth(true), nameHeight);
        cell->valueLbel()->setGeometry(viewTextLeft(false), 4 + nameHeight + 1, viewTextWidth(false),
                                       labelHeight(value, valueFont, viewTextWidth(false)));
        return cell;
    }
    ItemEditCell* cell = ItemEditCell::dequeueOrMake(tableView);
    fillEditRow(cell, entry, row);
    return cell;
}

platform::TableViewCell* EditLogItemControllerBase::tableView_cellForRowAtIndexPath(TableView* tableView,
                                                                                   const IndexPath& indexPath)
{
    // The row kind alone decides the cell. A kind added to Row needs a case here that sets the
    // cell, since it starts as null and goes straight to styleRow().
    const Row kind = m_logic.rowKind(indexPath.section, indexPath.row);
    platform::TableViewCell* cell = nullptr;
    switch (kind) {
    case Row::Name:
        cell = nameCell(tableView);
        break;
    case Row::Entry:
        cell = entryCell(tableView, m_logic.entryAtRow(indexPath.row), indexPath.row);
        break;
    case Row::Add: {
        cell = staticCell(tableView, QStringLiteral("addCell"));
        // The cell's own text label is there from the start: look for ours.
        if (!cell->findChild<QLabel*>(QStringLiteral("addLbel"))) {
            auto* label = new QLabel(QStringLiteral("Add New Field"), cell->contentView());
            label->setObjectName(QStringLiteral("addLbel"));
            label->setStyleSheet(QStringLiteral("color: white;"));
            label->setFont(m_valueFont);
            // Left 42 and width 226 line the label up with the name and value texts of the edit
            // cells.
            label->setGeometry(42, 0, 226, kEditRowHeight);
            auto* plus = new platform::ImageView(platform::Image::named(QStringLiteral("cell_add.png")), cell);
            plus->setGeometry(8, 11, 28, 28);
        }
        break;
    }
    case Row::Group:
    case Row::Note: {
        const bool group = kind == Row::Group;
        cell = staticCell(tableView, group ? QStringLiteral("groupCell") : QStringLiteral("noteCell"));
        auto* head = cell->findChild<QLabel*>(QStringLiteral("head"));
        if (!head) {
            head = new QLabel(group ? QStringLiteral("Group") : QStringLiteral("Note"), cell->contentView());
            head->setObjectName(QStringLiteral("head"));
            head->setStyleSheet(QStringLiteral("color: %1;").arg(kNameColour.name()));
        }
        QLabel* label = group ? m_groupLbel : m_noteLbel;
        // The controller has one group label and one note label, which move into whichever cell
        // now shows the row. Their text therefore outlives a change of cell. Qt hides a widget
        // when its parent is set, so show() must follow.
        label->setParent(cell->contentView());
        label->show();
        const bool view = m_logic.isViewMode();
        // The two fonts change places between the modes, and the cell may come from the other
        // mode, so fonts and geometry are set on each pass.
        head->setFont(view ? m_nameFont : m_valueFont);
        label->setFont(view ? m_valueFont : m_nameFont);
        if (view) {
            head->setGeometry(viewTextLeft(true), 4, viewTextWidth(true), 18);
            // The height repeats the formula of the row height, so the label fits the row that was
            // measured for it.
            label->setGeometry(viewTextLeft(false), 23, viewTextWidth(false),
                               std::max(kMinLabelHeight, labelHeight(label->text(), m_valueFont, viewTextWidth(false))));
        } else {
            head->setGeometry(42, 4, editLabelWidth(), 18);
            label->setGeometry(42, 23, editLabelWidth(), kMinLabelHeight);
        }
        label->setProperty("tag", indexPath.row - m_logic.rowOffset());
        auto* arrow = cell->findChild<platform::ImageView*>(EditingArrow::name());
        if (!arrow)
            arrow = new EditingArrow(m_edit.screens.theme.cellTipImge(), cell->contentView());
        // A reused cell may already have its arrow from editing, so the arrow is hidden or shown
        // here each time, not only when made.
        arrow->setVisible(!view);
        break;
    }
    case Row::None:
        cell = staticCell(tableView, QStringLiteral("emptyCell"));
        break;
    }
    // Only a group row can have the note row after it; styleRow() is told so.
    const bool noteFollows = kind == Row::Group && m_logic.noteHave;
    styleRow(cell, kind, noteFollows);
    return cell;
}

// Handles a tap by mode. In editing, the Add, Group and Note rows act, and Group does so only if a
// group picker was supplied; other rows ignore the tap. In view mode, group, note and field texts
// go to labelCopyOnly(), except that a URL field goes to goWeb().
void EditLogItemControllerBase::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const Row kind = m_logic.rowKind(indexPath.section, indexPath.row);
    platform::TableViewCell* cell = tableView->cellForRowAtIndexPath(indexPath);
    if (!m_logic.isViewMode()) {
        if (kind == Row::Add)
            addPropertyAction();
        else if (kind == Row::Group && m_edit.groupPicker)
            showGroupPicker(m_edit.groupPicker(this, m_logic.editGroup, m_logic.editGroup ? 2 : 1,
                                               m_logic.rowOffset() ? 1 : 0),
                            cell);
        else if (kind == Row::Note)
            showNoteEditor(cell);
        return;
    }
    if (kind == Row::Group) {
        labelCopyOnly(m_groupLbel);
        return;
    }
    if (kind == Row::Note) {
        labelCopyOnly(m_noteLbel);
        return;
    }
    auto field = ItemWorkingCopy::asField(m_logic.entryAtRow(indexPath.row));
    auto* showCell = qobject_cast<ItemShowCell*>(cell);
    // A picture entry has no field and ends here, since its own button opens it. The cast also
    // gives null when the table has no cell for the row.
    if (!field || !showCell)
        return;
    if (field->fieldType() == kUrlField)
        goWeb(showCell->valueLbel());
    else
        labelCopyOnly(showCell->valueLbel());
}
