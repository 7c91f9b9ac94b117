// The item editor on both devices: the picture sources, the photo viewer
// through a re-layout, the value fields' look and a closed tablet pane.
#include "EditScreenFixture.h"

#include "edit/ImagePickerController.h"
#include "edit/ItemImageCell.h"
#include "edit/PasswordPanel.h"
#include "edit/PhotoViewer.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include "PixelChecks.h"
#include "WindowTaps.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QFileDialog>
#include <QLineEdit>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QWheelEvent>
#include <QWindow>

class EditorDevice : public EditScreenFixture
{
protected:
    // The picture-source menu, from the add row's "Image".
    platform::ActionSheet* pictureSourceMenu()
    {
        tapRow(0, table()->numberOfRowsInSection(0) - 1);
        platform::ActionSheet* types = shownSheet();
        if (!types)
            return nullptr;
        WindowTaps::tap(types->buttonAt(7));
        settle();
        return shownSheet();
    }

    static QImage clearPicture(platform::TextField* field)
    {
        auto* clear = field->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"));
        return clear ? clear->icon().pixmap(16, 16).toImage() : QImage();
    }

    static void dropDeleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_P(EditorDevice, TheCameraIsAlwaysListedAndAMissingOneIsSaid)
{
    ASSERT_TRUE(QMediaDevices::videoInputs().isEmpty()) << "this test wants a machine without a camera";
    open(store.item);
    tapBar(editor->rightBtn());
    platform::ActionSheet* menu = pictureSourceMenu();
    ASSERT_TRUE(menu);
    QStringList buttons;
    for (int i = 0; i < menu->numberOfButtons(); ++i)
        buttons << menu->buttonTitleAtIndex(i);
    EXPECT_EQ(buttons, (QStringList{"From Library", "From Camera", "Cancel"}));
    WindowTaps::tap(menu->buttonAt(1));
    settle();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->title(), "Error accessing media");
    EXPECT_EQ(shownAlert()->message(), "Device doesn’t support that media source.");
    EXPECT_EQ(shownAlert()->buttonTitleAtIndex(0), "Drat!");
    EXPECT_EQ(shownAlert()->numberOfButtons(), 1);
}

// The picker's edit step keeps the centre square of a wide or tall picture.
TEST_P(EditorDevice, AChosenPictureIsStoredAsItsCentreSquare)
{
    ImagePickerController chooser;
    edit.m_pickerController = [&] { return &chooser; };
    open(store.item);
    tapBar(editor->rightBtn());
    for (const QSize size : {QSize(40, 20), QSize(12, 30)}) {
        platform::ActionSheet* menu = pictureSourceMenu();
        ASSERT_TRUE(menu);
        WindowTaps::tap(menu->buttonAt(0));
        settle();
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        chooser.pickPicture(picture);
        settle();
    }
    tapBar(editor->rightBtn());
    QList<QSize> stored;
    for (const auto& image : store.context().fetch<Logimage>()) {
        if (image->parentUuid() != "I-1" || image->uuid() == "P-1")
            continue;
        QImage picture;
        picture.loadFromData(*Sarvex::data_decrypt(image->image(), EditStore::password), "JPG");
        stored << picture.size();
    }
    EXPECT_EQ(stored, (QList<QSize>{QSize(20, 20), QSize(12, 12)}));
}

// The library opens with the keyboard in its file-name field; Escape
// closes it.
TEST_P(EditorDevice, TheLibraryOpensWithTheKeyboardInItsFileName)
{
    // The app's one picker outlives its presentations.
    QObject app;
    ImagePickerController& chooser = *new ImagePickerController(&app);
    edit.m_pickerController = [&] { return &chooser; };
    open(store.item);
    tapBar(editor->rightBtn());
    platform::ActionSheet* menu = pictureSourceMenu();
    ASSERT_TRUE(menu);
    WindowTaps::tap(menu->buttonAt(0));
    platform::Clock::advance(1);
    auto* name = chooser.chooser()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    ASSERT_TRUE(WindowTaps::reachable(name));
    QTest::keyClick(window->windowHandle(), 'x');
    EXPECT_EQ(name->text(), "x");
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    platform::Clock::advance(1);
    EXPECT_FALSE(chooser.chooser()->isVisible());
    EXPECT_EQ(rows(), (QStringList{"login=anna", "picture", "pin=1234", "addCell"}));
}

// Tablets keep an open picture through a rotation and a refresh; phones
// take it out at every load.
TEST_P(EditorDevice, AnOpenPictureOutlivesATabletReload)
{
    QWidget mainView;
    mainView.resize(1024, 768);
    mainView.show();
    edit.root.allUI_View = [&] { return &mainView; };
    open(store.item);
    PhotoViewer* viewer = openPicture();
    ASSERT_TRUE(viewer);
    for (const bool reload : {false, true}) {
        mainView.resize(reload ? QSize(1024, 768) : QSize(768, 1024));
        editor->initData(reload);
        settle();
        if (!tablet()) {
            EXPECT_FALSE(viewer->isOpen());
            return;
        }
        EXPECT_TRUE(viewer->isOpen());
        EXPECT_EQ(viewer->size(), mainView.size());
        EXPECT_EQ(viewer->m_ImageV()->geometry().center(), viewer->rect().center());
    }
}

TEST_P(EditorDevice, ValueFieldsHaveTheDevicesFontsAndOurClearButton)
{
    auto secret = store.field("password", "pw", 3, false);
    secret->setFieldType(4);
    open(store.item);
    EXPECT_FALSE(editor->headField()->isClearButtonEnabled()) << "nothing to clear in view mode";
    tapBar(editor->rightBtn());
    const int size = tablet() ? 17 : 13;
    EXPECT_TRUE(valueField(0)->font() == platform::Font::named("HelveticaNeue-Light", size));
    EXPECT_TRUE(valueField(3)->font() == platform::Font::named("Courier", size)) << "a password";

    const QImage ours = QIcon(platform::Image::named("field_delete.png").pixmap()).pixmap(16, 16).toImage();
    EXPECT_EQ(clearPicture(valueField(0)), ours);
    EXPECT_TRUE(editor->headField()->isClearButtonEnabled());
    EXPECT_EQ(clearPicture(editor->headField()), ours);

}

// A password reads in a fixed-width face wherever the editor shows it: its
// row in view and in edit mode and the generator's label, so that l, I and
// 1 or O and 0 keep apart.
TEST_P(EditorDevice, PasswordsReadInAFixedWidthFace)
{
    store.field("password", "Il1O0", 3, false)->setFieldType(4);
    open(store.item);
    const auto fixed = [](const QWidget* text) {
        const QFontMetrics metrics(text->font());
        return metrics.horizontalAdvance("iiii") == metrics.horizontalAdvance("MMMM");
    };
    auto* shown = qobject_cast<ItemShowCell*>(cellAt(0, 3 + offset()));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(fixed(shown->valueLbel())) << "view mode";
    EXPECT_FALSE(fixed(qobject_cast<ItemShowCell*>(cellAt(0, offset()))->valueLbel())) << "a login reads as text";
    tapBar(editor->rightBtn());
    EXPECT_TRUE(fixed(valueField(3))) << "edit mode";
    auto* row = qobject_cast<ItemEditCell*>(cellAt(0, 3 + offset()));
    ASSERT_TRUE(row);
    tap(row->tipBtn());
    EXPECT_TRUE(fixed(editor->passwordView()->passShowLbel())) << "the generator";
}

// A field row, a picture row and a password row: the delete control, the
// field icon beside it, the generator button and the reorder grip can each
// be seen and reached.
TEST_P(EditorDevice, EveryControlOfAnEditedRowIsInReach)
{
    auto secret = store.field("password", "pw", 3, false);
    secret->setFieldType(4);
    open(store.item);
    tapBar(editor->rightBtn());
    for (const int entry : {0, 1, 3}) {
        platform::TableViewCell* cell = cellAt(0, entry + offset());
        ASSERT_TRUE(cell) << "entry " << entry;
        auto* field = qobject_cast<ItemEditCell*>(cell);
        auto* picture = qobject_cast<ItemImageCell*>(cell);
        QWidget* icon = field ? static_cast<QWidget*>(field->headImageV()) : picture ? picture->headImageV() : nullptr;
        ASSERT_TRUE(icon && icon->isVisible()) << "entry " << entry;
        const QRect iconArea = PixelChecks::areaIn(icon, cell);
        EXPECT_FALSE(iconArea.intersects(cell->editingControl()->geometry())) << "entry " << entry;
        EXPECT_TRUE(WindowTaps::reachable(cell->editingControl())) << "entry " << entry;
        EXPECT_TRUE(WindowTaps::reachable(cell->reorderControl())) << "entry " << entry;
        if (picture) {
            EXPECT_FALSE(PixelChecks::areaIn(picture->showImagV(), cell).intersects(iconArea));
        }
    }
    auto* password = qobject_cast<ItemEditCell*>(cellAt(0, 3 + offset()));
    ASSERT_TRUE(password);
    EXPECT_TRUE(WindowTaps::reachable(password->tipBtn()));
    EXPECT_TRUE(WindowTaps::reachable(password->valueField()));
}

// The picture row keeps the dark rows' look, and a row being typed in is
// lit in a dark colour under its white text.
TEST_P(EditorDevice, RowsStayDarkShownAndTypedIn)
{
    open(store.item);
    QWidget* window = editor->view()->window();
    platform::TableViewCell* pictureRow = cellAt(0, 1 + offset());
    ASSERT_TRUE(pictureRow);
    const QImage shown = PixelChecks::grabOver(pictureRow);
    EXPECT_LT(PixelChecks::shareOf(shown, Qt::white, 60), 0.05) << "no light band behind the picture";

    tapBar(editor->rightBtn());
    WindowTaps::tap(valueField(0));
    settle();
    ASSERT_TRUE(valueField(0)->isFirstResponder());
    platform::TableViewCell* typed = cellAt(0, offset());
    ASSERT_TRUE(typed->isSelected());
    // A strip across the row above its texts.
    const QRect strip(typed->mapTo(window, QPoint(60, 1)), QSize(typed->width() - 120, 2));
    const QImage lit = PixelChecks::grab(window, strip);
    long brightness = 0;
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x)
            brightness += qGray(lit.pixel(x, y));
    EXPECT_LT(brightness / (lit.width() * lit.height()), 90) << "white text stays readable";
}

// Phone rows show names at x 30 (275 wide) and values at x 46 (259 wide),
// the group row too; tablets at x 15, the pane's width less 30.
TEST_P(EditorDevice, ShownRowsStandInTheirColumns)
{
    open(store.item);
    const int nameLeft = tablet() ? 15 : 30;
    const int valueLeft = tablet() ? 15 : 46;
    const int nameWidth = tablet() ? 704 - 30 : 275;
    const int valueWidth = tablet() ? 704 - 30 : 259;
    auto* row = qobject_cast<ItemShowCell*>(cellAt(0, offset()));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameLbel()->mapTo(row, QPoint(0, 0)).x(), nameLeft);
    EXPECT_EQ(row->nameLbel()->width(), nameWidth);
    EXPECT_EQ(row->valueLbel()->mapTo(row, QPoint(0, 0)).x(), valueLeft);
    EXPECT_EQ(row->valueLbel()->width(), valueWidth);
    platform::TableViewCell* groupRow = cellAt(0, 3 + offset());
    ASSERT_TRUE(groupRow);
    auto* head = groupRow->findChild<QLabel*>("head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->mapTo(groupRow, QPoint(0, 0)).x(), nameLeft);
    EXPECT_EQ(head->width(), nameWidth);
    EXPECT_EQ(editor->groupLbel()->mapTo(groupRow, QPoint(0, 0)).x(), valueLeft);
    EXPECT_EQ(editor->groupLbel()->width(), valueWidth);
}

// Tablets show the field-type and picture-source menus from the add row,
// phones at the bottom of the screen.
TEST_P(EditorDevice, TheAddMenusComeFromTheAddRowOnTablets)
{
    open(store.item);
    tapBar(editor->rightBtn());
    platform::TableViewCell* addRow = cellAt(0, table()->numberOfRowsInSection(0) - 1);
    QWidget* window = editor->view()->window();
    const QRect addArea = PixelChecks::areaIn(addRow, window);
    platform::ActionSheet* types = nullptr;
    for (int menu = 0; menu < 2; ++menu) {
        platform::ActionSheet* sheet = menu == 0 ? (tapRow(0, table()->numberOfRowsInSection(0) - 1), shownSheet())
                                                 : (WindowTaps::tap(types->buttonAt(7)), settle(), shownSheet());
        ASSERT_TRUE(sheet && sheet->panel());
        types = sheet;
        const QRect panel = PixelChecks::areaIn(sheet->panel(), window);
        if (tablet()) {
            EXPECT_LE(std::abs(panel.center().x() - addArea.center().x()), 1) << "menu " << menu;
        } else {
            EXPECT_EQ(panel.bottom() + 1 + 8, window->height()) << "menu " << menu;
        }
    }
}

// The picture slides up while the background turns black, and fills the
// screen's width on phones and the main screen on tablets; it slides away
// while the background clears.
TEST_P(EditorDevice, ThePhotoViewerDarkensAsItSlidesAndShowsThePictureLarge)
{
    // The tablet's main screen: the whole window.
    edit.root.allUI_View = [this] { return static_cast<QWidget*>(window.get()); };
    open(store.item);
    auto* row = qobject_cast<ItemImageCell*>(cellAt(0, 1 + offset()));
    ASSERT_TRUE(row);
    QWidget* screen = editor->view()->window();
    tap(row->cellBtn());
    platform::Clock::advance(0.2);
    PhotoViewer* viewer = editor->m_showImagView();
    // The viewer's top left corner, beside the picture.
    const auto corner = [&] {
        return PixelChecks::grab(screen, QRect(viewer->mapTo(screen, QPoint(2, 3)), QSize(1, 1))).pixelColor(0, 0);
    };
    const QColor halfway = corner();
    platform::Clock::advance(0.3);
    const QColor after = corner();
    EXPECT_EQ(after, QColor(Qt::black));
    EXPECT_NE(halfway, QColor(Qt::black)) << "still turning black";
    EXPECT_LT(qGray(halfway.rgb()), 28) << "already darker than the rows";
    const QSize host = viewer->size();
    const int side = tablet() ? std::min(host.width(), host.height()) : editor->view()->width();
    EXPECT_EQ(viewer->m_ImageV()->size(), QSize(side, side)) << "the square picture as large as it fits";

    viewer->showPhoto_tap();
    platform::Clock::advance(0.2);
    const QColor closing = corner();
    EXPECT_NE(closing, QColor(Qt::black)) << "clearing as it slides away";
    platform::Clock::advance(0.3);
    EXPECT_FALSE(viewer->isOpen());
}

// A hard fling of the wheel keeps the zoom within its limits at every step:
// the picture never shrinks to nothing, and it ends at zoom 1 or 3.
TEST_P(EditorDevice, AWheelFlingKeepsThePictureWithinItsZoomLimits)
{
    edit.root.allUI_View = [this] { return static_cast<QWidget*>(window.get()); };
    open(store.item);
    PhotoViewer* viewer = openPicture();
    ASSERT_TRUE(viewer);
    const QSize start = viewer->m_ImageV()->size();
    QWindow* handle = window->windowHandle();
    for (const auto& [delta, zoom] : std::vector<std::pair<int, int>>{{-1200, 1}, {1200, 3}}) {
        for (int step = 0; step < 20; ++step) {
            const QPoint at = viewer->mapTo(window.get(), viewer->rect().center());
            QWheelEvent wheel(at, handle->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(handle, &wheel);
            ASSERT_GE(viewer->zoom(), 1.0) << "step " << step;
            ASSERT_LE(viewer->zoom(), 3.0) << "step " << step;
        }
        platform::Clock::advance(1);
        EXPECT_NEAR(viewer->m_ImageV()->width(), zoom * start.width(), 1);
        EXPECT_NEAR(viewer->m_ImageV()->height(), zoom * start.height(), 1);
        EXPECT_EQ(viewer->m_ImageV()->geometry().center(), viewer->rect().center());
    }
}

TEST_P(EditorDevice, AFieldShowsTheStartOfItsValueWhenLeft)
{
    open(store.item);
    tapBar(editor->rightBtn());
    platform::TextField* login = valueField(0);
    login->becomeFirstResponder();
    QTest::keyClicks(login, "://127.0.0.1/a/rather/long/path/that/does/not/fit/the/row");
    EXPECT_EQ(login->cursorPosition(), login->text().size());
    login->resignFirstResponder();
    EXPECT_EQ(login->cursorPosition(), 0);
}

TEST_P(EditorDevice, ACancelledTabletPaneIsFreed)
{
    if (!tablet())
        GTEST_SKIP() << "phones pop the editor off their stack";
    open(nullptr, store.category);
    QPointer<EditLogItemControllerBase> pane = editor;
    tapBar(editor->leftBtn());
    dropDeleted();
    EXPECT_TRUE(pane.isNull());
    EXPECT_EQ(addPane, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, EditorDevice, ::testing::Bool(), deviceOf);
