// The add flow on both devices: "+" or the add button brings up the category
// selector; a category, a website template or the generic Website row opens
// the new-item editor with that template's fields; closing and reopening.
#include "NewItemFixture.h"

#include "core/BuiltInCategories.h"
#include "core/DefaultWebsiteHelp.h"
#include "core/Sarvex.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "platform/ui/ImageView.h"

using NewItemFlow = NewItemFixture;

// The cancel button belongs to the selector on tablets and to the chooser on phones. The phone
// part also opens the selector a second time, to show that cancelling leaves it usable.
TEST_P(NewItemFlow, PlusOrTheAddButtonBringsUpTheSelectorAndCancelTakesItDown)
{
    openSelector();
    ASSERT_TRUE(selectorIsUp());
    EXPECT_TRUE(isUp(chooser())) << "the selector opens on the category chooser";
    if (isTablet()) {
        auto* tablet = qobject_cast<SelCategyController_ipad*>(selector());
        tap(tablet->cancelBtn());
        advance(1);
        EXPECT_FALSE(selectorIsUp());
        // The checks below use the phone's bar and screens, so the tablet run ends here.
        return;
    }
    auto* phone = qobject_cast<SelCategyController*>(selector());
    EXPECT_TRUE(phoneBarHidden());
    EXPECT_FALSE(phone->m_BlurImagV()->image().isNull()) << "the root screen's picture lies behind the selector";
    auto* phoneChooser = qobject_cast<SelDefutCateController*>(chooser());
    tap(phoneChooser->cancelBtn());
    advance(1);
    EXPECT_FALSE(selectorIsUp());
    EXPECT_FALSE(phoneBarHidden()) << "the bottom bar comes back";
    openSelector();
    EXPECT_TRUE(selectorIsUp()) << "the selector opens again";
}

// A category row, or the Website row and then a row of the template chooser.
struct Pick
{
    const char* label;
    QString categoryRow;
    // Empty when the category row opens the editor by itself.
    QString templateRow;
    // Left empty for a website template, whose category is found through the helper's lists
    // instead.
    QString categoryUuid;
    // Set when the template brings a web address, which must then be the editor's first value. It
    // also selects the lookup through the helper's lists.
    bool hasAddress;
};

// The picks run one after another in the same launched app, so each round has to put its editor
// away before the next one opens the selector.
TEST_P(NewItemFlow, APickOpensTheNewItemEditorWithTheTemplatesFields)
{
    const std::vector<Pick> picks = {
        {"built-in category", "Email", {}, "4CCC3F19-A14E-451D-97FC-9C7B390C8F61", false},
        {"user category", "Bikes", {}, bikesUuid, false},
        {"website template", "Website", "Google", {}, true},
        {"generic Website row", "Website", "Website", BuiltInCategories::kWebsiteUuid, false},
    };
    DefaultWebsiteHelp& keeper = *delegate->defaultWebHelper();
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.label);
        openSelector();
        ASSERT_TRUE(selectorIsUp());
        tapRowNamed(chooser()->myTableView(), pick.categoryRow);
        // For a website template this is only a placeholder, replaced below once the helper's
        // lists have given the uuid.
        std::shared_ptr<Category_Plinvo> expected = category(pick.categoryUuid);
        QString address;
        if (!pick.templateRow.isEmpty()) {
            ASSERT_TRUE(templateChooser()) << "the Website row opens the template chooser, not an editor";
            if (!isTablet()) {
                EXPECT_EQ(qobject_cast<WebsiteController*>(templateChooser())->delegate(),
                          static_cast<SelCategoryDelegate*>(qobject_cast<SelCategyController*>(selector())));
            }
            tapRowNamed(templateChooser()->myTableView(), pick.templateRow);
            if (pick.hasAddress) {
                // The helper keeps names, category uuids and addresses in parallel lists, so the
                // index of the name serves all three. indexOf() gives -1 for an unknown name,
                // hence the check before it is used.
                const int index = keeper.defualtArray().indexOf(pick.templateRow);
                ASSERT_GE(index, 0);
                expected = category(keeper.defualtcateUuid()[index]);
                address = keeper.defualtWebArray()[index];
                ASSERT_FALSE(address.isEmpty());
            }
        }
        ASSERT_TRUE(expected);
        EditLogItemControllerBase* editor = newItemEditor();
        ASSERT_TRUE(editor);
        EXPECT_FALSE(editor->editLogItem()) << "a new item";
        EXPECT_EQ(editor->editCategory(), expected);
        EXPECT_TRUE(editor->m_isEdit());
        EXPECT_EQ(fieldNames(editor), templateNames(expected));
        EXPECT_FALSE(fieldNames(editor).isEmpty());
        // Without an address the expected text is empty, so this also shows that the other
        // templates start with a blank first field.
        EXPECT_EQ(firstValue(editor), address);

        if (isTablet()) {
            EXPECT_EQ(editor->view()->parentWidget(), ipad->mainView()->rightView);
            EXPECT_FALSE(selectorIsUp()) << "the centre panel closes";
            EXPECT_EQ(selectorStack()->topViewController(), selector()) << "it reopens on its own first screen";
            // Closing has to clear the main view's editor, or newItemEditor() could return this
            // one in the next round.
            tap(editor->leftBtn());
            EXPECT_FALSE(ipad->mainView()->m_addLogItemContor());
        } else {
            EXPECT_TRUE(phoneBarHidden());
            // The phone's editor lies on the selector's own stack, so it is popped first and the
            // selector is then left from its first screen.
            selectorStack()->popToRootViewController(false);
            qobject_cast<SelCategyController*>(selector())->back();
            advance(1);
        }
    }
}

// Goes through the store: the item is looked up by category and its name decrypted, so the check
// does not depend on what the editor shows.
TEST_P(NewItemFlow, SavingTheNewItemStoresItInThePickedCategoryAndClosesTheFlow)
{
    openSelector();
    tapRowNamed(chooser()->myTableView(), "Bikes");
    EditLogItemControllerBase* editor = newItemEditor();
    ASSERT_TRUE(editor);
    editor->headField()->setText("Road bike");
    tap(editor->rightBtn());
    advance(1);

    const auto items = delegate->core().items().doGetAllLogItemForCategory(category(bikesUuid));
    // Bikes starts without items, so the one found must be the one just saved.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front()->category(), category(bikesUuid));
    EXPECT_EQ(*Sarvex::decrypt(items.front()->itemValue(), password), "Road bike");
    // On tablets the selector closes at the pick, which the test above covers.
    if (isTablet())
        return;
    EXPECT_FALSE(selectorIsUp()) << "the editor's save closes the whole selector";
    EXPECT_FALSE(phoneBarHidden());
    openSelector();
    // Reopening must show the first screen again and not the editor that was on top when the item
    // was saved.
    EXPECT_EQ(selectorStack()->topViewController(), selector());
    EXPECT_TRUE(isUp(chooser()));
}

// Runs each test twice, once per device family; isTablet() in the fixture tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Devices, NewItemFlow,
                         ::testing::Values(platform::DeviceFamily::Phone, platform::DeviceFamily::Tablet), deviceName);
