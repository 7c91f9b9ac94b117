// The item editor's copy with timed clearing, open in the built-in or the
// system browser, the e-mail read back with GMime, and the photo viewer.
#include "EditScreenFixture.h"
#include "ParsedMail.h"
#include "PixelChecks.h"
#include "UrlCatcher.h"

#include "core/DeletionRule.h"
#include "core/model/Category_Plinvo.h"
#include "edit/ItemMail.h"
#include "edit/PhotoViewer.h"
#include "edit/PhotoZoomRules.h"
#include "edit/ValueMenu.h"
#include "platform/mail/MailComposeViewController.h"
#include "platform/mail/MailProgram.h"
#include "platform/app/UserDefaults.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/ViewAnimation.h"

#include <QScopeGuard>

class ItemActions : public EditScreenFixture
{
protected:
    // The app's composer slot as the app keeps it.
    void holdComposers()
    {
        // Repeated requests return the same composer, so the test can inspect the one the editor
        // used. A new one is made only when the slot is empty.
        edit.appMailController = [this] {
            if (!composer)
                composer = new platform::MailComposeViewController(&composers);
            return composer.data();
        };
        edit.setAppMailController = [this](platform::MailComposeViewController* replacement) { composer = replacement; };
    }

    // Rows are counted without the fixture's offset(), so tests name the same row for either
    // parameter. The result is null when the tap raised no menu, so callers assert it first.
    ValueMenu* menuOn(int row)
    {
        tapRow(0, row + offset());
        return ValueMenu::shownIn(editor->view());
    }

    QObject composers;
    // Becomes null by itself when the composer is destroyed; the null check in holdComposers()
    // relies on this and would otherwise return a dangling pointer.
    QPointer<platform::MailComposeViewController> composer;
};

TEST_P(ItemActions, CopyPutsTheValueOnThePasteboardAndClearsItAfterThePeriod)
{
    // A period of 30 is checked from both sides: after 29 the value is still there, and one more
    // unit reaches the deadline exactly.
    setting->setFloat1(30);
    open(store.item);
    ValueMenu* menu = menuOn(2);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->items(), QStringList{"Copy"});
    tap(menu->button(0));
    EXPECT_EQ(platform::Pasteboard::string(), "1234");
    // Exact equality holds only while the clock stands still between the tap and this check.
    EXPECT_EQ(setting->date1(), platform::Clock::now());
    platform::Clock::advance(29);
    EXPECT_EQ(platform::Pasteboard::string(), "1234");
    platform::Clock::advance(1);
    EXPECT_NE(platform::Pasteboard::string(), "1234");
}

// The menu is a dark bubble above the value, its pointer at the value; its
// body hides the field's name beneath.
TEST_P(ItemActions, TheMenuIsABubbleAtTheValueHidingTheNameBeneath)
{
    open(store.item);
    ValueMenu* menu = menuOn(2);
    ASSERT_TRUE(menu);
    auto* row = qobject_cast<ItemShowCell*>(table()->cellForRowAtIndexPath({0, 2 + offset()}));
    ASSERT_TRUE(row);
    QWidget* window = editor->view()->window();
    // bodyRect() is in the menu's own coordinates; it is mapped to the window because that is the
    // widget being grabbed.
    const QRect body(menu->mapTo(window, menu->bodyRect().topLeft()), menu->bodyRect().size());
    EXPECT_GT(PixelChecks::shareOf(PixelChecks::grab(window, body), Qt::black), 0.6) << "a dark bubble is drawn";

    QLabel* value = row->valueLbel();
    // The sample below is taken above the value, where a bubble pointing up would have no pointer.
    ASSERT_TRUE(menu->pointsDown());
    const QPoint valueTop = value->mapTo(window, QPoint(value->width() / 2, 0));
    // Nine pixels wide around the value's middle and five high, from 7 to 3 pixels above its top.
    const QImage pointer = PixelChecks::grab(window, QRect(valueTop - QPoint(4, 7), QSize(9, 5)));
    EXPECT_GT(PixelChecks::shareOf(pointer, Qt::black), 0.25) << "the pointer reaches down to the value";

    QLabel* name = row->nameLbel();
    const QRect nameArea = PixelChecks::areaIn(name, window);
    // The name's whole height, between the body's rounded edges.
    const QRect covered = QRect(body.left() + 8, nameArea.top(), body.width() - 16, nameArea.height()) & nameArea;
    // An empty overlap would let the next check pass without testing anything.
    ASSERT_FALSE(covered.isEmpty()) << "the name lies beneath the bubble";
    // The longer text is set while the bubble covers the name; letters showing through would
    // change the pixels in the covered area.
    EXPECT_TRUE(PixelChecks::hidesChangesBeneath(window, covered, [&] { name->setText("WWWWWWWWWWWWWWWWWWWWWW"); }));
    EXPECT_TRUE(WindowTaps::reachable(menu->button(0)));
}

TEST_P(ItemActions, NoMenuIsOfferedInEditMode)
{
    open(store.item);
    tapBar(editor->rightBtn());
    tapRow(0, offset());
    EXPECT_EQ(ValueMenu::shownIn(editor->view()), nullptr);
}

// The address opens in each case; only the item and mode passed along differ. "Google" with the
// default flag and "Website" without it both get none, so neither the flag nor the name is enough
// alone.
TEST_P(ItemActions, OpenHandsTheItemOverOnlyForTheFilledCategories)
{
    struct Case
    {
        QString name;
        qint64 isDefault;
        int mode;
    };
    for (const Case& c : {Case{"Website", 1, 0}, Case{"Credit Card", 1, 1}, Case{"Contact", 1, 2},
                          Case{"Google", 1, -1}, Case{"Website", 0, -1}}) {
        // The list grows with each opening, so it is emptied for the count of one to mean this
        // case alone.
        browserOpened.clear();
        store.category->setCategoryName(c.name);
        store.category->setIsDefault(c.isDefault);
        auto address = store.field("address", "www.example.org/login", 3, false);
        // Type 2 is what brings the two open entries; the plain value in the copy test offers
        // "Copy" alone.
        address->setFieldType(2);
        open(store.item);
        ValueMenu* menu = menuOn(3);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->items(), (QStringList{"Copy", "Open", "Open in safari"}));
        tap(menu->button(1));
        ASSERT_EQ(browserOpened.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(browserOpened[0].url.toString(), "http://www.example.org/login");
        EXPECT_EQ(browserOpened[0].item, c.mode >= 0 ? store.item : nullptr) << c.name.toStdString();
        EXPECT_EQ(browserOpened[0].mode, c.mode);
        // Removed so that the next pass again has a single address field at row 3.
        store.context().deleteObject(address);
    }
    if (!tablet()) {
        EXPECT_TRUE(keptFull) << "the phone keeps the full height when the browser slides back";
    }
}

// "Open" (the built-in browser) and "Open in safari" (the system browser)
// take the same addresses.
TEST_P(ItemActions, BothOpensTakeOnlyWebAddresses)
{
    UrlCatcher catcher;
    const std::vector<std::pair<QString, QString>> cases{
        {"https://bank.example.com/login", "https://bank.example.com/login"},
        {"HTTP://bank.example.com", "http://bank.example.com"},
        {"www.example.org", "http://www.example.org"},
        {"bank.localhost:8181/login.html", "http://bank.localhost:8181/login.html"},
        {"localhost:8181", "http://localhost:8181"},
        {"  www.example.org/a b", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"ftp://files.example.org", ""},
        {"data:text/html,<b>x</b>", ""},
    };
    store.category->setCategoryName("Website");
    store.category->setIsDefault(1);
    auto address = store.field("address", "", 3, false);
    address->setFieldType(2);
    for (const auto& [text, expected] : cases) {
        catcher.opened.clear();
        browserOpened.clear();
        // Field values are stored encrypted. The field is reused for all cases, so the editor is
        // opened again after each change to show the new value.
        address->setPropertyValue(Sarvex::encrypt(text, EditStore::password));
        open(store.item);
        ValueMenu* menu = menuOn(3);
        ASSERT_TRUE(menu);
        tap(menu->button(2));
        menu = menuOn(3);
        ASSERT_TRUE(menu);
        tap(menu->button(1));
        if (expected.isEmpty()) {
            EXPECT_TRUE(catcher.opened.isEmpty()) << text.toStdString();
            EXPECT_TRUE(browserOpened.empty()) << text.toStdString();
            continue;
        }
        EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl(expected)}) << text.toStdString();
        ASSERT_EQ(browserOpened.size(), 1u) << text.toStdString();
        EXPECT_EQ(browserOpened[0].url, QUrl(expected));
    }
}

TEST_P(ItemActions, TheMailCarriesTheStoredItemEscapedWithItsPictures)
{
    QString handedOver;
    // The launcher keeps a reference to the local handedOver, so it is taken out again before the
    // test ends.
    platform::MailProgram::setLauncher([&](const QString& path) {
        handedOver = path;
        return true;
    });
    platform::UserDefaults::standard().setObject(true, "MailCanSend");
    holdComposers();
    store.item->setItemValue(Sarvex::encrypt("Bank/<b>", EditStore::password));
    store.field("url", "a<script>&b", 3, false);
    // A picture that cannot be decrypted yields no attachment and leaves no gap in the numbering:
    // the names below run _1, _2.
    store.image(4, false)->setImage(QByteArray("does not decrypt"));
    store.image(5, false);

    open(store.item);
    tap(editor->actionBtn());
    settle();
    QCoreApplication::processEvents();
    ASSERT_FALSE(handedOver.isEmpty());
    const ParsedMail mail = ParsedMail::parseFile(handedOver);
    ASSERT_TRUE(mail.valid);
    EXPECT_EQ(mail.subject, "Velkin Message");
    EXPECT_TRUE(mail.html.contains("Bank/&lt;b&gt;<br/>note : the note<br/><br/>")) << mail.html.toStdString();
    EXPECT_TRUE(mail.html.contains("url : a&lt;script&gt;&amp;b<br/>")) << mail.html.toStdString();
    EXPECT_FALSE(mail.html.contains("<script>"));
    ASSERT_EQ(mail.attachments.size(), 2);
    // The file name drops the slash but keeps the angle brackets unescaped, unlike the HTML body,
    // which keeps the slash and escapes the brackets.
    EXPECT_EQ(mail.attachments[0].fileName, "velkin_Bank<b>_1.png");
    EXPECT_EQ(mail.attachments[1].fileName, "velkin_Bank<b>_2.png");
    EXPECT_EQ(mail.attachments[0].data, EditStore::jpeg(Qt::red));
    // The composer must still exist but have no presenter: it is dismissed, not destroyed.
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->presentingViewController(), nullptr) << "the composer is dismissed";
    platform::MailProgram::setLauncher({});
    platform::UserDefaults::standard().removeObjectForKey("MailCanSend");
}

TEST_P(ItemActions, WithoutAMailProgramTheMailIsNotOffered)
{
    platform::UserDefaults::standard().setObject(false, "MailCanSend");
    holdComposers();
    open(store.item);
    tap(editor->actionBtn());
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->title(), "No Mail Accounts");
    EXPECT_EQ(shownAlert()->message(), "Please set up a mail account in order to send mail.");
    platform::UserDefaults::standard().removeObjectForKey("MailCanSend");
}

INSTANTIATE_TEST_SUITE_P(Devices, ItemActions, ::testing::Bool(), deviceOf);

TEST(ItemMail, BodiesFollowTheStoredItem)
{
    EditStore f;
    // A missing note, an empty value and a tombstoned field each leave no line in the body, not
    // even a label, so only the item's name and the login remain.
    f.item->setItemNote(QString());
    f.pin->setPropertyValue(Sarvex::encrypt("", EditStore::password));
    DeletionRule::makeTombstone(*f.field("old", "gone", 5, true));
    f.context().save();
    const platform::MailMessage message = ItemMail::setEditLogMail(f.core(), f.item);
    EXPECT_EQ(message.body, "<html><body>Savings<br/>login : anna<br/></body></html>");
    EXPECT_TRUE(message.bodyIsHTML);
    ASSERT_EQ(message.attachments.size(), 1);
    EXPECT_EQ(message.attachments[0].fileName, "velkin_Savings_1.png");
    EXPECT_EQ(message.attachments[0].mimeType, "");

    // An undecryptable name counts as empty and the mail is still built: "velkin_", nothing, then
    // "_1.png".
    f.item->setItemValue("not a cipher text");
    EXPECT_EQ(ItemMail::setEditLogMail(f.core(), f.item).attachments[0].fileName, "velkin__1.png");
    // The literal is split because "\x01c" would be read as one longer hex escape. Both the slash
    // and the control character are dropped.
    EXPECT_EQ(ItemMail::attachmentName("a/b\x01" "c", 3), "velkin_abc_3.png");
}

TEST(PhotoZoom, DoubleTapsAndPinchesSpringToTheirLimits)
{
    // The ratio of the two arguments is the current zoom: at 1 a double tap goes to 2, at 2 or 2.5
    // it returns to 1. A pinch ending at 5 springs back to 3 and one at 0.5 to 1, while 2 lies
    // within the limits and gives no target.
    EXPECT_EQ(PhotoZoomRules::doubleTapZoom(100, 100), 2.0);
    EXPECT_EQ(PhotoZoomRules::doubleTapZoom(200, 100), 1.0);
    EXPECT_EQ(PhotoZoomRules::doubleTapZoom(250, 100), 1.0);
    EXPECT_EQ(PhotoZoomRules::pinchEndZoom(500, 100), 3.0);
    EXPECT_EQ(PhotoZoomRules::pinchEndZoom(50, 100), 1.0);
    EXPECT_EQ(PhotoZoomRules::pinchEndZoom(200, 100), std::nullopt);
}

TEST(PhotoZoom, ADraggedPictureSnapsSoNoGapShowsBesideAnOverhang)
{
    const QSizeF viewer(320, 480);
    struct Case
    {
        QRectF picture;
        QPointF velocity;
        // Where the picture's centre should move; nullopt leaves it in place.
        std::optional<QPointF> centre;
    };
    const std::vector<Case> cases{
        // Zoom 1, as wide as the viewer, dragged right: back to the centre.
        {{30, 80, 320, 320}, {5, 0}, QPointF(160, 240)},
        // Zoom 2, a gap at the left, let go moving right: left edge to 0.
        {{20, 80, 640, 320}, {5, 0}, QPointF(320, 240)},
        // The same let go moving left: right edge to the viewer's.
        {{20, 80, 640, 320}, {-5, 0}, QPointF(0, 240)},
        // Covering the viewer both ways: stays.
        {{-100, -100, 640, 640}, {5, 5}, std::nullopt},
        // Touching an edge exactly: neither gap nor overhang.
        {{0, 80, 320, 320}, {0, 0}, std::nullopt},
        // Strictly inside vertically: centred.
        {{0, 20, 320, 100}, {0, 0}, QPointF(160, 240)},
    };
    for (const Case& c : cases) {
        // In the second case the picture spans 20 to 660 across a width of 320; moving its left
        // edge to 0 puts the centre at 320. Let go moving left, its right edge goes to 320 and the
        // centre to 0.
        const auto centre = PhotoZoomRules::panEndCentre(c.picture, viewer, c.velocity);
        EXPECT_EQ(centre, c.centre) << c.picture.x() << "," << c.picture.y();
    }
}

TEST(PhotoViewer, OpensZoomsAndClosesOnATap)
{
    // Set before the viewer opens, so that its animations advance only with the calls below.
    platform::Clock::setManual(true);
    const auto realClockAfter = qScopeGuard([] { platform::Clock::setManual(false); });
    QWidget host;
    host.resize(320, 480);
    host.show();
    PhotoViewer viewer;
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    viewer.open(&host, picture, QRect(0, 0, 320, 320));
    platform::Clock::advance(1);
    EXPECT_TRUE(viewer.isOpen());
    EXPECT_EQ(platform::ViewAnimation::frame(&viewer), host.rect());
    viewer.showPhoto_tapDouble();
    platform::Clock::advance(1);
    EXPECT_DOUBLE_EQ(viewer.zoom(), 2.0);
    // The scales multiply: 2 × 3 × 1 gives 6, which the end of the pinch brings back to the limit
    // of 3.
    viewer.showPhoto_pinch(3.0, PhotoViewer::GestureState::Changed);
    viewer.showPhoto_pinch(1.0, PhotoViewer::GestureState::Ended);
    platform::Clock::advance(1);
    EXPECT_DOUBLE_EQ(viewer.zoom(), 3.0);
    EXPECT_EQ(platform::ViewAnimation::frame(viewer.m_ImageV()).center(), host.rect().center());
    viewer.showPhoto_tap();
    // Closing is animated too, so isOpen() is read only after time has moved on.
    platform::Clock::advance(1);
    EXPECT_FALSE(viewer.isOpen());
}

