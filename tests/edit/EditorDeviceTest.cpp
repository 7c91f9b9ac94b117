// The item editor on both devices: the picture sources, the photo viewer
// through a re-layout, the value fields' look and a closed tablet pane.
#include "EditScreenFixture.h"

#include "edit/ImagePickerController.h"
#include "edit/ItemImageCell.h"
#include "edit/PhotoViewer.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include "WindowTaps.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QCameraDevice>
#include <QMediaDevices>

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

// Tablets keep an open picture through a rotation and a refresh; phones
// take it out at every load.
TEST_P(EditorDevice, AnOpenPictureOutlivesATabletReload)
{
    QWidget mainView;
    mainView.resize(1024, 768);
    mainView.show();
    edit.root.allUI_View = [&] { return &mainView; };
    open(store.item);
    auto* row = qobject_cast<ItemImageCell*>(cellAt(0, 1 + offset()));
    ASSERT_TRUE(row);
    tap(row->cellBtn());
    platform::Clock::advance(1);
    PhotoViewer* viewer = editor->m_showImagView();
    ASSERT_TRUE(viewer->isOpen());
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

    // The field-type icon stands beside the delete control, not over it.
    auto* cell = qobject_cast<ItemEditCell*>(cellAt(0, offset()));
    ASSERT_TRUE(cell);
    const QRect control = cell->editingControl()->geometry();
    const QRect icon(cell->headImageV()->mapTo(cell, QPoint(0, 0)), cell->headImageV()->size());
    EXPECT_TRUE(control.isValid() && cell->editingControl()->isVisible());
    EXPECT_FALSE(icon.intersects(control));
    EXPECT_TRUE(cell->headImageV()->isVisible());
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
