/*
 * Gives the shared item editor its phone form: a blurred header above the rows, a bar below them,
 * and closing by popping the navigation stack. The base class runs the modes and calls in here,
 * layoutViews once its own views are made, showMode after each load, and cancelStly when the
 * screen is to close. m_delegate decides whether closing returns to a chooser or pops one screen.
 * m_needFull keeps the root screen full while another screen covers this one.
 */
#include "edit/EditLogItemController.h"

#include "core/model/Category_Plinvo.h"
#include "shared/Theme.h"
#include "edit/NoteViewController.h"
#include "platform/ui/BlurView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kPhoneHeaderHeight = 110;
constexpr int kPhoneBarHeight = 44;

// The large icon of a category: "icon_10.png" gives "icon_10_b.png".
QString m_bigImageChange(const QString& iconName)
{
    // Cuts exactly four characters, so the icon name must end in a dot and a three-letter
    // extension.
    return iconName.left(iconName.size() - 4) + QStringLiteral("_b.png");
}

// An 80 x 30 strip of the picture from 13 points below its top.
platform::Image m_doGetClipBigImagesize_80(const platform::Image& image)
{
    QPixmap strip(80, 30);
    // A new pixmap has undefined contents, and the picture may not cover the whole strip.
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    image.draw(painter, QRectF(QPointF(0, -13), image.size()));
    return platform::Image(strip);
}

} // namespace

EditLogItemController::EditLogItemController(const EditContext& edit, QObject* parent)
    : EditLogItemControllerBase(edit, 0, parent)
{
}

QString EditLogItemController::backTitle(const QString& leftStr)
{
    // The leading blank is part of the caption, so backWidth measures it too.
    return QStringLiteral(" %1").arg(leftStr.isEmpty() ? QStringLiteral("Back") : leftStr);
}

int EditLogItemController::backWidth(const QString& title)
{
    const QFontMetrics metrics(platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 17));
    // A title 100 wide gives 121; one of 30 is raised to 80 and one of 250 is held at 200.
    return std::clamp(metrics.horizontalAdvance(title) + 1 + 20, 80, 200);
}

void EditLogItemController::layoutViews(QWidget* root)
{
    m_headBlurView = new platform::BlurView(root);
    m_headBlurView->setBlurRadius(110);
    m_headBackImagV = new platform::ImageView(root);
    m_headBackImagV->setContentMode(platform::ImageView::ContentMode::ScaleToFill);
    m_headBackImagV->lower();
    m_headBlurView->setUnderlyingView(m_headBackImagV);
    m_headImagev = new platform::ImageView(root);
    m_headImagev->setObjectName(QStringLiteral("headImagev"));
    // The header views made above were added later than the base's field and buttons and would
    // cover them, so these are raised again.
    m_headField->raise();
    m_leftBtn->raise();
    m_rightBtn->raise();
    m_leftBtn->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Both bar buttons read alike: "Cancel" or the back title, and "Edit", "Done" or "Save".
    for (platform::Button* button : {m_leftBtn, m_rightBtn})
        button->setFont(platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 17));
    m_headLbel->hide();
    // Places everything for the first time; loadView has already set the view whose size is read
    // there.
    viewDidLayoutSubviews();
}

void EditLogItemController::viewDidLayoutSubviews()
{
    // A layout pass can come before layoutViews has made the header, and then there is nothing to
    // place.
    if (!m_headBlurView)
        return;
    const int width = view()->width();
    const int height = view()->height();
    m_headBackImagV->setGeometry(0, 0, width, kPhoneHeaderHeight);
    m_headBlurView->setGeometry(0, 0, width, kPhoneHeaderHeight);
    m_headImagev->setGeometry(15, 55, 45, 45);
    m_headField->setGeometry(70, 60, width - 80, 36);
    m_leftBtn->move(5, 20);
    // showMode may have widened the button for a long back title, up to 200. That width is kept
    // here and only a smaller one is raised to 80.
    m_leftBtn->resize(m_leftBtn->width() < 80 ? 80 : m_leftBtn->width(), 30);
    m_rightBtn->setGeometry(width - 85, 20, 80, 30);
    // The rows get what the header and the bar leave: 568 - 110 - 44 = 414 in a view 568 high.
    m_tableView->setGeometry(0, kPhoneHeaderHeight, width, height - kPhoneHeaderHeight - kPhoneBarHeight);
    m_tabarView->setGeometry(0, height - kPhoneBarHeight, width, kPhoneBarHeight);
    // The tag is the button's slot. At a width of 320 a slot is 106 wide, and the buttons stand at
    // 33, 139 and 245.
    const int slot = width / 3;
    for (platform::Button* button : {m_actionBtn, m_deleteBtn, m_favouriteBtn})
        button->setGeometry(button->tag() * slot + (slot - 40) / 2, 2, 40, 40);
}

void EditLogItemController::showMode()
{
    if (m_logic.isViewMode()) {
        const QString title = backTitle(m_leftStr);
        m_leftBtn->setTitle(title);
        m_leftBtn->setImage(platform::Image::named(QStringLiteral("ipad_icon_Back2.png")));
        m_leftBtn->resize(backWidth(title), 30);
        m_rightBtn->setTitle(QStringLiteral("Edit"));
    } else {
        m_leftBtn->setTitle(QStringLiteral("Cancel"));
        // The same button serves both modes, so the back arrow must be taken off or it would stay
        // beside "Cancel".
        m_leftBtn->setImage(platform::Image());
        m_leftBtn->resize(80, 30);
        m_rightBtn->setTitle(m_logic.isAddMode() ? QStringLiteral("Save") : QStringLiteral("Done"));
    }
    if (m_logic.isAddMode())
        setTitle(QStringLiteral("Add Item"));
    m_headField->setReadOnly(m_logic.isViewMode());
    // Without focus the read-only name cannot become the field being typed in.
    m_headField->setFocusPolicy(m_logic.isViewMode() ? Qt::NoFocus : Qt::StrongFocus);
    m_headField->setPlaceholderColor(QColor(0, 0, 0, 51));
    const QString icon = m_logic.editCategory ? m_logic.editCategory->iconName() : QString();
    const platform::Image big = platform::Image::named(m_bigImageChange(icon));
    m_headImagev->setImage(big);
    m_headBackImagV->setImage(m_doGetClipBigImagesize_80(big));
    // Comes last because the blur is made from the picture set just before.
    m_headBlurView->updateBlur();
}

void EditLogItemController::viewWillAppear(bool animated)
{
    EditLogItemControllerBase::viewWillAppear(animated);
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    if (m_edit.root.setControllViewFrame_isFull)
        m_edit.root.setControllViewFrame_isFull(true);
}

void EditLogItemController::viewWillDisappear(bool animated)
{
    EditLogItemControllerBase::viewWillDisappear(animated);
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    // The mark holds for one disappearance: presentModal and pushCovering set it, and it is used
    // up here. The root screen then stays full beneath the covering screen, and the next
    // disappearance without a mark gives the bar back.
    if (m_needFull) {
        m_needFull = false;
        return;
    }
    if (m_edit.root.setControllViewFrame_isFull)
        m_edit.root.setControllViewFrame_isFull(false);
}

void EditLogItemController::cancelStly()
{
    platform::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // The chooser is kept in a local across the pop, so the call after it does not depend on this
    // screen's members. With a chooser set, the whole stack above the root goes and the chooser is
    // told; otherwise only this screen is popped.
    if (SelCategoryDelegate* chooser = m_delegate.get()) {
        navigation->popToRootViewController(false);
        chooser->delegate_back();
        return;
    }
    navigation->popViewController(true);
}

// handleStep calls this right before cancelStly, so with the chooser cleared that close pops a
// single screen. A saved new item skips this and goes back through the chooser.
void EditLogItemController::beforeCancelClose(bool)
{
    // A cancelled add goes back to the chooser it came from.
    m_delegate = nullptr;
}

// True tells handleStep that the screen is closing and must not be reloaded. An edited item
// answers false and is shown again in view mode.
bool EditLogItemController::afterSave(bool wasNew)
{
    if (!wasNew)
        return false;
    cancelStly();
    return true;
}

void EditLogItemController::presentModal(platform::ViewController* screen)
{
    platform::ViewController* root = m_edit.root.rootController ? m_edit.root.rootController() : nullptr;
    // Set before the screen is presented, since viewWillDisappear reads it while this screen is
    // being covered.
    m_needFull = true;
    (root ? root : this)->presentViewController(screen, true);
}

void EditLogItemController::pushCovering(platform::ViewController* screen)
{
    if (platform::NavigationController* navigation = navigationController()) {
        // Marked only when a push really follows; a mark left over would keep the root full at the
        // next ordinary close.
        m_needFull = true;
        navigation->pushViewController(screen, true);
    }
}

void EditLogItemController::showGroupPicker(platform::ViewController* picker, platform::TableViewCell*)
{
    pushCovering(picker);
}

void EditLogItemController::showNoteEditor(platform::TableViewCell*)
{
    auto* note = new NoteViewController;
    // The text comes from the label, so changes not yet saved are there when the note is opened
    // again. The answer comes back through doSaveNoteDelegate.
    note->setNoteStr(m_noteLbel->text());
    note->setDelegate(this);
    pushCovering(note);
}

QWidget* EditLogItemController::photoHost()
{
    return view()->window();
}

QRect EditLogItemController::photoFrame(const QImage&, const QSize&)
{
    // A square as wide as the view, whatever the picture's own shape; at a width of 320 it is 320
    // by 320.
    return QRect(0, 0, view()->width(), view()->width());
}

int EditLogItemController::editTextWidth(qint64 fieldType) const
{
    return fieldType == 4 ? 200 : 226;
}

void EditLogItemController::styleRow(platform::TableViewCell* cell, EditLogItemLogic::Row, bool)
{
    cell->setBackgroundColor(Qt::transparent);
    auto* selected = new QWidget;
    // HexArgb keeps the colour's alpha, which the plain name would drop.
    selected->setStyleSheet(
        QStringLiteral("background: %1;").arg(m_edit.screens.theme.cellColor_sel().name(QColor::HexArgb)));
    cell->setSelectedBackgroundView(selected);
}

void EditLogItemController::openBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, int selectMode)
{
    // Told to the root first, before the dismissal below can change what is on screen.
    if (m_edit.root.setIsNeedFull)
        m_edit.root.setIsNeedFull(true);
    // Inside the fill picker's presentation, that presentation goes first.
    if (!m_needOpen) {
        if (platform::NavigationController* navigation = navigationController())
            navigation->dismissViewController(true);
    }
    EditLogItemControllerBase::openBrowser(url, item, selectMode);
}
