/*
 * Runs the category editor's table: one row for icon and name, then a row for each template field
 * and a closing "Add Field" row. A row's text field carries its row index as a tag, and through it
 * an edited name finds its draft in the logic object. Names are normally written when editing
 * ends, so whatever shifts rows or saves must commit the open row first. m_currentField is the
 * text field in use, m_editProty the field whose row should become current, and m_isDonwKey tells
 * the next end of editing not to write the name.
 */
#include "categories/EditCateScreen.h"

#include "categories/CategoryProptyCell.h"
#include "categories/CategoryTableParts.h"
#include "categories/SelectIconScreen.h"
#include "core/model/Categoryproperty.h"
#include "shared/AlertRegistry.h"
#include "shared/FieldClearButton.h"
#include "shared/ListCellLook.h"
#include "shared/Theme.h"
#include "platform/app/Timer.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

using platform::IndexPath;
using platform::TableView;

namespace {

constexpr int kHeaderSection = 0;
constexpr int kTemplateSection = 1;
constexpr int kCategoryRowHeight = 44;
constexpr int kCategoryHeaderHeight = 30;
constexpr int kAddFieldSheetTag = 2;

} // namespace

EditCateScreen::EditCateScreen(const ScreenContext& screens, const RootHooks& root, QObject* parent)
    : ViewController(parent)
    , m_screens(screens)
    , m_root(root)
    , m_logic(screens.core)
{
}

// Asking for the view first makes sure loadView has created the table; the accessors below do the
// same for their parts.
platform::TableView* EditCateScreen::myTableView()
{
    view();
    return m_tableView;
}

platform::TextField* EditCateScreen::headField()
{
    view();
    return m_headField;
}

platform::Button* EditCateScreen::iconBtn()
{
    view();
    return m_iconBtn;
}

platform::TableViewCell* EditCateScreen::addProperCell()
{
    view();
    return m_addProperCell;
}

// Gives null for the "Add Field" row and for a row without a cell, since neither casts to a
// template cell.
platform::TextField* EditCateScreen::propertyField(int index)
{
    auto* cell = qobject_cast<CategoryProptyCell*>(myTableView()->cellForRowAtIndexPath({kTemplateSection, index}));
    return cell ? cell->itemProtyNameField() : nullptr;
}

void EditCateScreen::loadView()
{
    QWidget* root = CategoryTableParts::makeRoot(m_screens.theme.appBgColor());
    // Has to be set before layoutViews, whose overrides reach back through view() and
    // myTableView().
    setView(root);
    m_tableView = CategoryTableParts::makeTable(root, this, this);
    m_tableView->setAllowsSelectionDuringEditing(true);

    // The screen's own rows are the view's until the table shows them, so a
    // row never shown goes with the screen.
    m_headCell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("headCell"), root);
    m_headCell->hide();
    m_headCell->setObjectName(QStringLiteral("headCell"));
    m_headCell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    m_iconBtn = new platform::Button(m_headCell->contentView());
    m_iconBtn->setObjectName(QStringLiteral("iconBtn"));
    m_iconBtn->setGeometry(8, 2, 50, 40);
    connect(m_iconBtn, &platform::Button::clicked, this, [this] { doSelIconBtn(); });
    m_headField = new platform::TextField(m_headCell->contentView());
    m_headField->setObjectName(QStringLiteral("headField"));
    m_headField->setPlaceholder(QStringLiteral("Category Name"));
    FieldClearButton::show(m_headField);
    m_headField->setGeometry(66, 7, 230, 30);
    m_headField->setDelegate(this);

    m_addProperCell =
        new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("addProperCell"), root);
    m_addProperCell->hide();
    m_addProperCell->setObjectName(QStringLiteral("addProperCell"));
    m_addProperCell->textLabel()->setText(QStringLiteral("Add Field"));
    ListCellLook::styleMainLabel(m_addProperCell->textLabel());
    for (platform::TableViewCell* cell : {m_headCell, m_addProperCell})
        styleRow(cell);
    CategoryProptyCell::styleNameField(m_headField);
    // Comes last, because the subclass places parts that must exist by now.
    layoutViews(root);
}

void EditCateScreen::styleRow(platform::TableViewCell* cell)
{
    cell->setBackgroundColor(platform::Color::clear());
    cell->setBackgroundImage(m_screens.theme.tableCellImag());
    cell->setSelectedBackgroundView(platform::Color::filledView(nullptr, m_screens.theme.cellColor_sel()));
}

void EditCateScreen::viewDidLoad()
{
    // Lets the name field take the keyboard on the first appearance only, so returning from the
    // icon picker does not open it again.
    m_isFirst = true;
    initData();
}

void EditCateScreen::initData()
{
    view();
    // Both may point to rows or drafts of the template that is about to be replaced.
    m_currentField = nullptr;
    m_editProty = nullptr;
    m_headField->setText(m_logic.initData());
    showTitle();
    showIcon();
    m_tableView->setEditing(true, false);
    m_tableView->reloadData();
}

void EditCateScreen::showIcon()
{
    m_iconBtn->setImage(platform::Image::named(m_logic.iconStr));
}

void EditCateScreen::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    if (m_isFirst) {
        m_isFirst = false;
        m_headField->becomeFirstResponder();
    }
}

void EditCateScreen::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    // Ending the editing here still writes the open name through textFieldDidEndEditing, unless
    // save or cancel has set m_isDonwKey.
    if (platform::TextField* field = m_currentField)
        field->resignFirstResponder();
}

void EditCateScreen::close()
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// The tag is set only when a template row is filled, so its presence tells a template name from
// the category name. A null field gives false.
bool EditCateScreen::isTemplateField(const platform::TextField* field) const
{
    return field && field != m_headField && field->property("tag").isValid();
}

void EditCateScreen::changeField(platform::TextField* field)
{
    if (!isTemplateField(field))
        return;
    const int index = field->property("tag").toInt();
    m_editProty = m_logic.workingTemplate().fieldAt(index);
    // rename returns the text to show, which differs from the typed one when a name was cleared:
    // the kept name comes back into the field. A tag beyond the list changes nothing and returns
    // the text as it was.
    field->setText(m_logic.workingTemplate().rename(index, field->text()));
    m_editProty = nullptr;
}

// Writes the name being typed at once, for callers about to change the rows or save. The flag is
// raised because resignFirstResponder leads to textFieldDidEndEditing, which would otherwise write
// the name a second time. m_currentField is forgotten even when there is nothing to write.
void EditCateScreen::commitEditedRow()
{
    platform::TextField* field = m_currentField;
    m_currentField = nullptr;
    if (!isTemplateField(field) || !field->isFirstResponder())
        return;
    m_isDonwKey = true;
    changeField(field);
    field->resignFirstResponder();
    m_isDonwKey = false;
}

void EditCateScreen::save()
{
    const QString name = headField()->text();
    // Checked before the open row is committed, so a missing name or icon leaves the typing
    // undisturbed. The logic checks again inside its own save.
    switch (m_logic.check(name)) {
    case EditCateLogic::SaveOutcome::CategoryGone:
        // Closing ends any open editing, and the flag keeps that from renaming a field in the
        // dropped template.
        m_isDonwKey = true;
        close();
        return;
    case EditCateLogic::SaveOutcome::NameAndIconRequired: {
        auto* alert = new platform::AlertView(QStringLiteral("Notice"), QStringLiteral("Category name and icon is required."),
                                              nullptr, QStringLiteral("OK"));
        alert->show();
        m_screens.alerts.setClose_PopView(alert);
        return;
    }
    case EditCateLogic::SaveOutcome::Saved:
    case EditCateLogic::SaveOutcome::Failed:
        break;
    }
    commitEditedRow();
    if (m_logic.save(name) != EditCateLogic::SaveOutcome::Saved) {
        // Told by the store; the work stays on screen to try again.
        m_tableView->reloadData();
        return;
    }
    // The logic's editCategory is the saved category by now, also for one just created. Delegate
    // and afterSave both run before the screen closes.
    if (DoSaveCategoryDelegate* delegate = m_delegate.get())
        delegate->saveEidtCategory(m_logic.editCategory);
    afterSave();
    m_isDonwKey = true;
    close();
}

void EditCateScreen::cancel()
{
    // Raised before closing, so that the end of editing in viewWillDisappear does not write a name
    // into the discarded template.
    m_isDonwKey = true;
    m_logic.cancel();
    close();
}

void EditCateScreen::doSelIconBtn()
{
    SelectIconScreen* picker = makeIconPicker();
    picker->setDelegate(this);
    if (platform::NavigationController* navigation = navigationController())
        navigation->pushViewController(picker, true);
}

void EditCateScreen::saveIconName(const QString& iconName)
{
    // The icon is held in the logic only; the category gets it on save, and a cancel leaves the
    // stored icon alone.
    m_logic.iconStr = iconName;
    showIcon();
}

void EditCateScreen::addPropertyAction()
{
    // Ends the open editing first, so its name is in the template before a new field joins it.
    if (platform::TextField* field = m_currentField)
        field->resignFirstResponder();
    m_headField->resignFirstResponder();
    auto* sheet = new platform::ActionSheet(QString(), this, QStringLiteral("Cancel"), QString(),
                                            EditCateLogic::fieldTypeTitles());
    sheet->setProperty("tag", kAddFieldSheetTag);
    sheet->showInView(view());
    m_screens.alerts.setClose_PopView(sheet);
}

void EditCateScreen::actionSheet_clickedButtonAtIndex(platform::ActionSheet* actionSheet, int buttonIndex)
{
    if (actionSheet->property("tag").toInt() != kAddFieldSheetTag)
        return;
    // The new field is remembered until its row is made: tableView_cellForRowAtIndexPath
    // recognises it and makes its text field the current one. A button index without a field type,
    // such as the cancel button's, gives null and ends here.
    m_editProty = m_logic.addProperty(buttonIndex);
    if (!m_editProty)
        return;
    m_tableView->reloadData();
    // Scrolling to the new last row gets its cell made. With 3 fields before, the count is now 4
    // and the row is 3.
    m_tableView->scrollToRowAtIndexPath({kTemplateSection, m_logic.workingTemplate().count() - 1},
                                        TableView::ScrollPosition::Bottom, false);
    // Focus waits for the next turn of the event loop, when the table has had its chance to make
    // the row and m_currentField is set.
    platform::Timer::performAfterDelay(0, this, [this] {
        if (platform::TextField* field = m_currentField)
            field->becomeFirstResponder();
    });
}

int EditCateScreen::numberOfSectionsInTableView(TableView*)
{
    return 2;
}

int EditCateScreen::tableView_numberOfRowsInSection(TableView*, int section)
{
    // The extra row is "Add Field", so an empty template still shows one row.
    return section == kHeaderSection ? 1 : m_logic.workingTemplate().count() + 1;
}

platform::TableViewCell* EditCateScreen::tableView_cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (indexPath.section == kHeaderSection)
        return m_headCell;
    // The row just past the last field has no draft, and that null marks it as the "Add Field"
    // row.
    const auto field = m_logic.workingTemplate().fieldAt(indexPath.row);
    if (!field)
        return m_addProperCell;
    CategoryProptyCell* cell = CategoryProptyCell::dequeueOrMake(tableView);
    platform::TextField* name = cell->itemProtyNameField();
    // Set on each fill, because a reused cell still carries the index of the row it showed before.
    name->setProperty("tag", indexPath.row);
    name->setDelegate(this);
    name->setText(field->cateName());
    styleRow(cell);
    styleTemplateRow(cell);
    if (field == m_editProty) {
        m_currentField = name;
        m_editProty = nullptr;
    }
    return cell;
}

void EditCateScreen::tableView_didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section == kTemplateSection && indexPath.row == m_logic.workingTemplate().count())
        addPropertyAction();
}

// The one test for which rows can be deleted, moved or used as a move target; the name row and the
// "Add Field" row fail it.
bool EditCateScreen::tableView_canEditRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    return indexPath.section == kTemplateSection && indexPath.row < m_logic.workingTemplate().count();
}

bool EditCateScreen::tableView_canMoveRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    return tableView_canEditRowAtIndexPath(tableView, indexPath);
}

platform::EditingStyle EditCateScreen::tableView_editingStyleForRowAtIndexPath(TableView* tableView,
                                                                               const IndexPath& indexPath)
{
    return tableView_canEditRowAtIndexPath(tableView, indexPath) ? platform::EditingStyle::Delete
                                                                  : platform::EditingStyle::None;
}

void EditCateScreen::tableView_commitEditingStyle_forRowAtIndexPath(TableView* tableView, platform::EditingStyle,
                                                                    const IndexPath& indexPath)
{
    if (!tableView_canEditRowAtIndexPath(tableView, indexPath))
        return;
    // Must come before the removal, which shifts later rows: with row 0 removed, a name typed in
    // row 2 would go to the field that used to be row 3.
    commitEditedRow();
    m_logic.workingTemplate().remove(indexPath.row);
    m_tableView->reloadData();
}

IndexPath EditCateScreen::tableView_targetIndexPathForMoveFromRowAtIndexPath_toProposedIndexPath(
    TableView* tableView, const IndexPath& from, const IndexPath& proposed)
{
    // A drop on the name row or on or below "Add Field" sends the row back to where it started.
    return tableView_canMoveRowAtIndexPath(tableView, proposed) ? proposed : from;
}

void EditCateScreen::tableView_moveRowAtIndexPath_toIndexPath(TableView*, const IndexPath& from, const IndexPath& to)
{
    // The typed name is stored under its old index before the move gives that index to another
    // field.
    commitEditedRow();
    if (from.section == kTemplateSection && to.section == kTemplateSection)
        m_logic.workingTemplate().move(from.row, to.row);
    // The table shows the working order whatever was dropped where.
    platform::Timer::performAfterDelay(0, this, [this] { m_tableView->reloadData(); });
}

int EditCateScreen::tableView_heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return kCategoryRowHeight;
}

int EditCateScreen::tableView_heightForHeaderInSection(TableView*, int)
{
    return kCategoryHeaderHeight;
}

QWidget* EditCateScreen::tableView_viewForHeaderInSection(TableView*, int)
{
    return CategoryTableParts::clearView(kCategoryHeaderHeight);
}

void EditCateScreen::textFieldDidBeginEditing(platform::TextField* textField)
{
    m_currentField = textField;
    // A template name selects its own row by its tag, any other field the name row; selecting also
    // scrolls that row into view.
    const IndexPath path = isTemplateField(textField) ? IndexPath{kTemplateSection, textField->property("tag").toInt()}
                                                      : IndexPath{kHeaderSection, 0};
    m_tableView->selectRowAtIndexPath(path, true, TableView::ScrollPosition::Bottom);
}

void EditCateScreen::textFieldDidEndEditing(platform::TextField* textField)
{
    // With the flag raised, the name is either already written or meant to be dropped. The flag
    // counts for one end of editing and is lowered below.
    if (isTemplateField(textField) && !m_isDonwKey)
        changeField(textField);
    m_isDonwKey = false;
    // Another field may have begun editing already and made itself current; it must not be cleared
    // here.
    if (textField == m_currentField)
        m_currentField = nullptr;
}

bool EditCateScreen::textFieldShouldReturn(platform::TextField* textField)
{
    // Return only gives up the focus; the name is written by textFieldDidEndEditing.
    textField->resignFirstResponder();
    return true;
}

// Starting to scroll the rows ends the editing of a name; a template row's
// name is taken as the editing ends.
void EditCateScreen::scrollViewWillBeginDragging(TableView*)
{
    if (platform::TextField* field = m_currentField)
        field->resignFirstResponder();
}
