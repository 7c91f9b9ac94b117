/*
 * Drives the add flow by tapping real buttons and rows, and finds the screens that result by
 * asking the app's controllers again at the time of the call. Where the devices differ, the
 * helpers branch on isTablet() and go through ipad or iphone. selectorStack() is the base the
 * others build on: selector() is its first screen, chooser() and customList() hang off that, and
 * templateChooser() looks at its top. A test calls openSelector() first, then tapRowNamed(), then
 * newItemEditor(), whose working copy fieldNames() and firstValue() read for comparison with the
 * stored template.
 */
#pragma once

// The app launched and unlocked on a phone or a tablet, with one category of
// the user's own, and the steps of the add flow as a person takes them: "+"
// (phone) or the overview's add button (tablet), a category row, a template
// row, and the new-item editor that opens.
#include "LaunchedDevice.h"
#include "TableTaps.h"

#include "browse/CateShowItemController_ipad.h"
#include "browse/root/MainViewController_ipad.h"
#include "browse/root/RootViewController.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "edit/EditLogItemController.h"
#include "edit/EditLogItemController_ipad.h"
#include "edit/ItemWorkingCopy.h"
#include "categories/EditCateController.h"
#include "categories/EditCateController_ipad.h"
#include "categories/SelCustmCateController.h"
#include "categories/SelCustmCateController_ipad.h"
#include "newitem/SelCategyController.h"
#include "newitem/SelCategyController_ipad.h"
#include "newitem/SelDefutCateController.h"
#include "newitem/SelDefutCateController_ipad.h"
#include "newitem/WebsiteController.h"
#include "newitem/WebsiteController_ipad.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shared/ShowItemCell.h"
#include "shared/ShowItemCell2.h"
#include "shared/ShowItemCell3.h"

#include <QLabel>

class NewItemFixture : public LaunchedDevice
{
protected:
    // Also the prefix of the field uuids: its two fields become C-BIKES-F0 and C-BIKES-F1.
    static constexpr const char* bikesUuid = "C-BIKES";

    // The store is filled in the callback handed to launchWithSettings(), and the password is
    // entered only after that, so the categories exist before the app is unlocked.
    void SetUp() override
    {
        LaunchedDevice::SetUp();
        launchWithSettings([](AppDelegate& app) {
            addUserCategory(app, bikesUuid, "Bikes", 40, {"Frame number", "Lock code"});
            const auto boats = addUserCategory(app, "C-BOATS", "Boats", 35, {"Hull"});
            // Only Boats gets items, with the uuids I-Dinghy and I-Yacht. Bikes stays empty, which
            // lets a test that saves into it expect exactly one item.
            for (const char* name : {"Dinghy", "Yacht"}) {
                auto item = app.managedObjectContext()->insert<Logitem>();
                item->setUuid(QString("I-") + name);
                // Encrypted with the same password that is entered below; with another one the
                // unlocked app could not read the names.
                item->setItemValue(Sarvex::encrypt(name, password));
                // The link to the category is stored twice, as an object and as its uuid, so both
                // have to name the same category.
                item->setCategory(boats);
                item->setParentUuid(boats->uuid());
            }
        });
        enterPassword(password);
    }

    // Static because the callback in SetUp() captures nothing and has only the app it is given.
    // The caller picks the uuid, which has to be unique as the field uuids are built from it.
    static std::shared_ptr<Category_Plinvo> addUserCategory(AppDelegate& app, const QString& uuid, const QString& name,
                                                            qint64 float1, const QStringList& fields)
    {
        auto* context = app.managedObjectContext();
        auto category = context->insert<Category_Plinvo>();
        category->setUuid(uuid);
        category->setCategoryName(name);
        category->setIconName("icon_41.png");
        category->setString1("OTHERS");
        category->setFloat1(float1);
        // Uuids count from 0 but order numbers from 1: "Frame number" is C-BIKES-F0 with order 1,
        // "Lock code" is C-BIKES-F1 with order 2.
        for (int i = 0; i < fields.size(); ++i) {
            auto field = context->insert<Categoryproperty>();
            field->setUuid(uuid + "-F" + QString::number(i));
            // On a Categoryproperty the cateName holds the field's own label, not the category's
            // name; templateNames() reads it back from here.
            field->setCateName(fields[i]);
            field->setOrderNum(i + 1);
            field->setIsShowOut(1);
            field->setCategory(category);
            field->setParentUuid(uuid);
        }
        return category;
    }

    // Looks the category up anew on each call. Tests compare the result by pointer with the
    // editor's category, so they rely on repeated lookups giving the same object.
    std::shared_ptr<Category_Plinvo> category(const QString& uuid)
    {
        return delegate->core().categories().doGetCategoryByUuid(uuid);
    }

    // The stack the selector is the first screen of.
    platform::NavigationController* selectorStack()
    {
        if (isTablet())
            return ipad->mainView()->addSelCateNaviContor();
        return iphone->rootController()->addCateNaviContor();
    }
    // The first screen, whatever has been pushed on top of it. On an empty stack value(0) gives
    // null instead of reading out of range.
    platform::ViewController* selector() { return selectorStack()->viewControllers().value(0); }
    // Returns the screen type both devices share, so tests can use its table without a branch. The
    // selector has to be the first screen of its stack already, because the cast result is used at
    // once.
    SelDefutCateScreen* chooser()
    {
        if (isTablet())
            return qobject_cast<SelCategyController_ipad*>(selector())->defaultCateCtrol();
        return qobject_cast<SelCategyController*>(selector())->defaultCateCtrol();
    }
    // Comes back as the plain base type, unlike chooser(), so a caller that wants members of the
    // device's own class has to cast.
    platform::ViewController* customList()
    {
        if (isTablet())
            return qobject_cast<SelCategyController_ipad*>(selector())->customCateCtrol();
        return qobject_cast<SelCategyController*>(selector())->customCateCtrol();
    }
    // The chooser's edit button on phones, the selector's own on tablets.
    void tapEditSwitch()
    {
        if (isTablet()) {
            tap(qobject_cast<SelCategyController_ipad*>(selector())->editBtn());
        } else {
            // The button sits in the header row at the top of the list.
            chooser()->myTableView()->setContentOffset(QPoint(0, 0));
            tap(qobject_cast<SelDefutCateController*>(chooser())->editBtn());
        }
        advance(1);
    }
    // Compares identities: the selector is up when its stack is the tablet's centre controller or
    // the phone's presented one. How deep the stack is does not matter, so on a phone this stays
    // true while an editor is pushed on top.
    bool selectorIsUp()
    {
        if (isTablet())
            return ipad->mainView()->m_mainViewControl() == ipad->mainView()->addSelCateNaviContor();
        return iphone->rootController()->presentedViewController() == iphone->rootController()->addCateNaviContor();
    }
    // Judged by size: when the content view is as tall as the window, no room is left for the bar.
    // For phones only, since it goes through iphone.
    bool phoneBarHidden() { return iphone->rootController()->controllView->height() == window()->height(); }

    // "+" on phones, the overview's add button on tablets.
    void openSelector()
    {
        if (isTablet())
            tap(ipad->mainView()->categorgContor()->headerButton(1));
        else
            tap(iphone->rootController()->addBtn);
        // Callers look at selectorIsUp() right after this returns, so the step that follows the
        // tap belongs in here.
        advance(1);
    }
    // The selector opened and its add-category row tapped; the category
    // editor that row pushed, or null.
    EditCateScreen* openCategoryEditor()
    {
        openSelector();
        // The add row is row 0 of the last section, wherever that falls: with three sections the
        // index is 2.
        const int addSection = chooser()->myTableView()->numberOfSections() - 1;
        tapRow(chooser()->myTableView(), addSection, 0);
        advance(1);
        return qobject_cast<EditCateScreen*>(selectorStack()->topViewController());
    }

    // The row whose shown name is name, in a chooser or the template chooser.
    static std::optional<platform::IndexPath> rowNamed(platform::TableView* table, const QString& name)
    {
        // Searches section by section and stops at the first match, so a name that occurs twice
        // gives the earlier row. The table is left scrolled to the row found.
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                const platform::IndexPath path{section, row};
                // Scrolled to before its cell is asked for, because rowText() reads the labels of
                // a real cell; a null cell gives an empty text, which matches no real name.
                table->scrollToRowAtIndexPath(path, platform::TableView::ScrollPosition::None, false);
                if (rowText(table->cellForRowAtIndexPath(path)) == name)
                    return path;
            }
        }
        return std::nullopt;
    }
    // Tries the three card classes in turn for their main label. For another kind of cell it takes
    // the first label that has text, so labels "", "Email" and "3" give "Email". A null cell gives
    // an empty string.
    static QString rowText(QWidget* cell)
    {
        if (auto* card = qobject_cast<ShowItemCell*>(cell))
            return card->mainLbel()->text();
        if (auto* card = qobject_cast<ShowItemCell2*>(cell))
            return card->mainLbel()->text();
        if (auto* card = qobject_cast<ShowItemCell3*>(cell))
            return card->mainLbel()->text();
        QStringList texts;
        for (QLabel* label : cell ? cell->findChildren<QLabel*>() : QList<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        return texts.value(0);
    }
    // The shown names of the rows of one table section.
    static QStringList rowNames(platform::TableView* table, int section)
    {
        QStringList names;
        // One entry per row in row order, with an empty string for a row without text, so
        // positions in the list match row numbers.
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            table->scrollToRowAtIndexPath({section, row}, platform::TableView::ScrollPosition::None, false);
            names << rowText(table->cellForRowAtIndexPath({section, row}));
        }
        return names;
    }
    void tapRowNamed(platform::TableView* table, const QString& name)
    {
        const auto path = rowNamed(table, name);
        // A failed ASSERT leaves only this helper, not the calling test, so a caller still has to
        // check that the screen it expects has opened.
        ASSERT_TRUE(path) << "no row " << name.toStdString();
        tapRow(table, path->section, path->row);
        advance(1);
    }

    // Null when another kind of screen is on top, so it also tells whether a pick led to the
    // template chooser or straight to an editor.
    WebsiteScreen* templateChooser() { return qobject_cast<WebsiteScreen*>(selectorStack()->topViewController()); }

    // The new-item editor the last pick opened.
    EditLogItemControllerBase* newItemEditor()
    {
        // The main view holds the tablet's editor itself, outside the selector's stack; on phones
        // the editor is pushed onto that stack.
        if (isTablet())
            return qobject_cast<EditLogItemControllerBase*>(ipad->mainView()->m_addLogItemContor());
        return qobject_cast<EditLogItemControllerBase*>(selectorStack()->topViewController());
    }
    // Read from the working copy, not from the widgets. Entries that are not fields are skipped
    // and the order is kept, so the list can be compared directly with templateNames().
    static QStringList fieldNames(EditLogItemControllerBase* editor)
    {
        QStringList names;
        for (const ItemEntry& entry : editor->logic().workingCopy().entries())
            if (const auto field = ItemWorkingCopy::asField(entry))
                names << field->propertyName();
        return names;
    }
    // The value of the first entry, or an empty string both when there are no entries and when no
    // plain value can be had. A test that expects an empty value should therefore also check that
    // the editor has fields.
    static QString firstValue(EditLogItemControllerBase* editor)
    {
        const auto& entries = editor->logic().workingCopy().entries();
        if (entries.empty())
            return {};
        return editor->logic().workingCopy().plainValue(entries.front()).value_or(QString());
    }
    // The expected side of the comparison with fieldNames(), read from the stored category and not
    // from the editor.
    QStringList templateNames(const std::shared_ptr<Category_Plinvo>& category)
    {
        QStringList names;
        for (const auto& field : delegate->core().categories().doGetCatePropertyByCategory(category, false))
            names << field->cateName();
        return names;
    }
};
