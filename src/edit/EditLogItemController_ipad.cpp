/*
 * Builds the tablet's item editor: it places the views in the right-hand pane, turns the name into
 * a table row, picks row backgrounds and shows the group and note editors in popovers. The base
 * class runs the modes and the saving, and calls these overrides at its steps. Everything outside
 * the pane is reached through the callbacks in m_edit.root, which may be unset, so each is tested
 * before it is called. layoutViews has to run before the name row or the mode is shown, because it
 * creates the head image they use.
 */
#include "edit/EditLogItemController_ipad.h"

#include "core/model/Category_Plinvo.h"
#include "shared/Theme.h"
#include "core/model/Logitem.h"
#include "edit/NoteViewController_ipad.h"
#include "edit/PhotoViewer.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// Used for the strip above the table as well as the bar below it, so a pane 704 high leaves 604
// for the table.
constexpr int kTabletBarHeight = 50;
constexpr int kEditNameRow = 100;
// Equals kEditNameRow less the 17 of spacing, so a short name gives the same row height in view
// mode as in edit mode.
constexpr int kMinNameHeight = 83;

platform::Image rowImage(const QString& name)
{
    return platform::Image::named(name).stretchableImage(50, 10);
}

} // namespace

// The 1 is the base's row offset, since the name takes a table row of its own here.
EditLogItemController_ipad::EditLogItemController_ipad(const EditContext& edit, QObject* parent)
    : EditLogItemControllerBase(edit, 1, parent)
{
}

int EditLogItemController_ipad::paneWidth() const
{
    return m_edit.root.rightPaneSize ? m_edit.root.rightPaneSize().width() : 704;
}

int EditLogItemController_ipad::keyboardInset() const
{
    // Without the callback the screen counts as horizontal and gets 280.
    return m_edit.root.isHorizontal && !m_edit.root.isHorizontal() ? 280 : 360;
}

void EditLogItemController_ipad::layoutViews(QWidget* root)
{
    root->resize(m_edit.root.rightPaneSize ? m_edit.root.rightPaneSize() : QSize(704, 704));
    // Created without a parent; nameCell puts it into the name row, along with the field and label
    // hidden below.
    m_headImagev = new platform::ImageView;
    m_headImagev->setObjectName(QStringLiteral("headImagev"));
    m_headField->setPlaceholderColor(QColor(69, 69, 69));
    m_headField->hide();
    m_headLbel->hide();
    viewDidLayoutSubviews();
}

void EditLogItemController_ipad::viewDidLayoutSubviews()
{
    // The head image doubles as the sign that layoutViews has run; a layout pass before that has
    // nothing to place.
    if (!m_headImagev)
        return;
    const int width = view()->width();
    const int height = view()->height();
    m_leftBtn->setGeometry(10, 10, 80, 30);
    m_rightBtn->setGeometry(width - 90, 10, 80, 30);
    m_tableView->setGeometry(0, kTabletBarHeight, width, height - 2 * kTabletBarHeight);
    m_tabarView->setGeometry(0, height - kTabletBarHeight, width, kTabletBarHeight);
    // Each button is centred in its third by tag: at width 704 a slot is 234, so tag 1 stands at
    // 234 + 97 = 331.
    const int slot = width / 3;
    for (platform::Button* button : {m_actionBtn, m_deleteBtn, m_favouriteBtn})
        button->setGeometry(button->tag() * slot + (slot - 40) / 2, 5, 40, 40);
}

void EditLogItemController_ipad::initData(bool reload)
{
    // Makes sure the views are loaded before the popover and the base's data step touch the
    // screen.
    view();
    if (platform::Popover* popover = m_edit.root.popoverController ? m_edit.root.popoverController() : nullptr)
        popover->dismissPopoverAnimated(true);
    EditLogItemControllerBase::initData(reload);
    downAllPopUI2();
}

void EditLogItemController_ipad::showMode()
{
    m_leftBtn->setVisible(!m_logic.isViewMode());
    m_leftBtn->setTitle(QStringLiteral("Cancel"));
    m_rightBtn->setTitle(m_logic.isViewMode() ? QStringLiteral("Edit")
                                              : m_logic.isAddMode() ? QStringLiteral("Save") : QStringLiteral("Done"));
    const QString icon = m_logic.editCategory ? m_logic.editCategory->iconName() : QString();
    // Swaps a four-character extension for the suffix, so "mail.png" becomes "mail_b.png".
    m_headImagev->setImage(platform::Image::named(icon.left(icon.size() - 4) + QStringLiteral("_b.png")));
}

platform::TableViewCell* EditLogItemController_ipad::nameCell(platform::TableView* tableView)
{
    platform::TableViewCell* cell = staticCell(tableView, QStringLiteral("headCell"));
    const bool view = m_logic.isViewMode();
    // In Qt, setParent hides a widget, so show and setVisible must come after the moves into the
    // cell.
    m_headImagev->setParent(cell->contentView());
    m_headImagev->setGeometry(15, 20, 60, 60);
    m_headImagev->show();
    m_headField->setParent(cell->contentView());
    m_headLbel->setParent(cell->contentView());
    const int left = 85;
    // Must stay the same width as in nameRowHeight, or the name would wrap differently from how it
    // was measured.
    const int headWidth = paneWidth() - 15 - left;
    m_headField->setGeometry(left, 8, headWidth, kEditNameRow - 17);
    m_headLbel->setGeometry(left, 8, headWidth, nameRowHeight() - 17);
    m_headField->setVisible(!view);
    m_headLbel->setVisible(view);
    cell->setBackgroundImage(rowImage(QStringLiteral("cell_show2_320_50.png")));
    return cell;
}

int EditLogItemController_ipad::nameRowHeight()
{
    if (!m_logic.isViewMode())
        return kEditNameRow;
    const int width = paneWidth() - 15 - 85;
    // Measures the label's current text, so the name has to be set before the table asks for
    // heights. Wrapped text 60 high gives max(83, 60) + 17 = 100, and 120 high gives 137.
    const QRect bounds =
        QFontMetrics(m_headLbel->font()).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, m_headLbel->text());
    return std::max(kMinNameHeight, bounds.height()) + 17;
}

int EditLogItemController_ipad::editTextWidth(qint64 fieldType) const
{
    // In a 704 pane this is 610, or 584 for type 4.
    return paneWidth() - 94 - (fieldType == 4 ? 26 : 0);
}

void EditLogItemController_ipad::styleRow(platform::TableViewCell* cell, EditLogItemLogic::Row kind, bool noteFollows)
{
    using Row = EditLogItemLogic::Row;
    cell->setBackgroundColor(Qt::transparent);
    // nameCell has already set this row's background, and the row gets no selected image.
    if (kind == Row::Name)
        return;
    const bool view = m_logic.isViewMode();
    QString background = QStringLiteral("cell_show1_320_50.png");
    if (kind == Row::Add || kind == Row::Note)
        background = QStringLiteral("cell_show2_320_50.png");
    else if (kind == Row::Group && !view)
        background = QStringLiteral("cell_show1_320_44.png");
    else if (kind == Row::Group && !noteFollows)
        background = QStringLiteral("cell_show2_320_50.png");
    cell->setBackgroundImage(rowImage(background));
    // Every row, a field row being typed in too, lights up in the dark
    // selected look, on which white text stays readable.
    cell->setSelectedBackgroundImage(rowImage(QStringLiteral("cell_show_320_50_sel.png")));
}

void EditLogItemController_ipad::cancelStly()
{
    removeViewFromSuperview();
    // A closed pane is done with; the main screen's slot lets go of it.
    deleteLater();
}

void EditLogItemController_ipad::beforeCancelClose(bool cancelledAdd)
{
    if (cancelledAdd && m_edit.root.setM_addLogItemContor)
        m_edit.root.setM_addLogItemContor(nullptr);
}

bool EditLogItemController_ipad::afterSave(bool wasNew)
{
    if (wasNew) {
        // A first save turns the add pane into the edit pane: it enters the edit slot before
        // leaving the add slot, so it is never in neither.
        if (m_edit.root.setM_editLogItemContor)
            m_edit.root.setM_editLogItemContor(this);
        if (m_edit.root.setM_addLogItemContor)
            m_edit.root.setM_addLogItemContor(nullptr);
    }
    if (m_edit.root.flashData)
        m_edit.root.flashData();
    // False tells the base that the pane stays open after a save.
    return false;
}

void EditLogItemController_ipad::afterDelete()
{
    if (m_edit.root.flashData)
        m_edit.root.flashData();
}

void EditLogItemController_ipad::categoryGoneAtSave()
{
    showAlert(QStringLiteral("Notice"), QStringLiteral("This category does not exist."));
}

void EditLogItemController_ipad::afterFavouriteSaved()
{
    if (m_edit.root.reloadFavourites)
        m_edit.root.reloadFavourites();
}

void EditLogItemController_ipad::flashFavourite()
{
    if (!m_logic.editLogItem)
        return;
    // Logic keeps its own copy of the flag, so it is read again from the item before the button is
    // redrawn; values other than 1 count as not favourite.
    m_logic.isFavourite = m_logic.editLogItem->isFavorite() == 1;
    setIsFavouriteImage();
}

void EditLogItemController_ipad::presentModal(platform::ViewController* screen)
{
    platform::ViewController* main = m_edit.root.rootController ? m_edit.root.rootController() : nullptr;
    (main ? main : this)->presentViewController(screen, true);
}

// Tablets show the menus from the add row.
void EditLogItemController_ipad::showMenu(platform::ActionSheet* sheet)
{
    const platform::IndexPath addRow{0, m_logic.numberOfRows(0) - 1};
    platform::TableViewCell* cell = m_tableView->cellForRowAtIndexPath(addRow);
    // With no cell for that row there is nothing to anchor to, so the base's way of showing the
    // menu is used.
    if (!cell) {
        EditLogItemControllerBase::showMenu(sheet);
        return;
    }
    sheet->showFromRect(cell->rect(), cell, true);
}

void EditLogItemController_ipad::showInPopover(platform::ViewController* content, const QSize& size,
                                               const QColor& background, platform::TableViewCell* cell)
{
    content->view()->setAutoFillBackground(true);
    QPalette palette = content->view()->palette();
    palette.setColor(QPalette::Window, background);
    content->view()->setPalette(palette);
    auto* popover = new platform::Popover(content, this);
    popover->setPopoverContentSize(size);
    // Registered with the main screen before it is presented, which lets initData find and dismiss
    // it.
    if (m_edit.root.setPopoverController)
        m_edit.root.setPopoverController(popover);
    connect(popover, &platform::Popover::dismissed, popover, &QObject::deleteLater);
    QWidget* anchor = cell ? cell->parentWidget() : view();
    // A cell's geometry is in its parent's coordinates, hence the parent as anchor. Without a
    // cell, the popover points at the centre of the pane.
    const QRect rect = cell ? cell->geometry().translated(0, 20) : QRect(view()->rect().center(), QSize(1, 1));
    popover->presentPopoverFromRect(rect, anchor, platform::Popover::ArrowDirectionAny, true);
}

void EditLogItemController_ipad::showGroupPicker(platform::ViewController* picker, platform::TableViewCell* groupCell)
{
    showInPopover(picker, QSize(320, 540), m_edit.screens.theme.appBgColor(), groupCell);
}

void EditLogItemController_ipad::showNoteEditor(platform::TableViewCell* noteCell)
{
    // Gets the callback rather than a popover, because the popover is only created in
    // showInPopover below.
    auto* note = new NoteViewController_ipad(m_edit.root.popoverController);
    note->setNoteStr(m_noteLbel->text());
    note->setDelegate(this);
    showInPopover(note, QSize(320, 300), m_edit.screens.theme.appBgColor2(), noteCell);
}

// An open picture stays through a rotation or a refresh, sized to the main screen.
void EditLogItemController_ipad::keepPhotoViewer(PhotoViewer* viewer)
{
    if (viewer->isOpen())
        viewer->fitTo(photoHost()->size());
}

QWidget* EditLogItemController_ipad::photoHost()
{
    return m_edit.root.allUI_View ? m_edit.root.allUI_View() : view()->window();
}

// The picture as large as the main screen holds it, whatever its own size.
QRect EditLogItemController_ipad::photoFrame(const QImage& picture, const QSize& host)
{
    // A 400 by 200 picture on a 1000 by 800 host becomes 1000 by 500. A very thin one could round
    // down to a zero side, so each side is kept at 1 or more.
    const QSize fitted = picture.size().scaled(host, Qt::KeepAspectRatio);
    return QRect(QPoint(0, 0), fitted.expandedTo(QSize(1, 1)));
}
