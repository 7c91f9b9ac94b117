// The launch repair pass: a migration once per installed version (and again
// after a restore), then the repairs of every launch.
#include "core/LaunchRepair.h"

#include "core/DefaultWebsiteHelp.h"
#include "core/BuiltInCategories.h"
#include "core/CategoryAccess.h"
#include "core/ItemAccess.h"
#include "core/Seeding.h"
#include "core/StoreStack.h"
#include "core/DeletionRule.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"
#include "core/model/FieldTypes.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"
#include "platform/app/Bundle.h"
#include "platform/app/UserDefaults.h"
#include "core/RestoreMark.h"

namespace {

// Categories built in by earlier versions; they are user categories now.
const QStringList kLegacyCategoryUuids = {
    QStringLiteral("6828EB4B-F5A8-412D-82E1-9E8A1E850102"),
    QStringLiteral("9F6CA8B8-A9D1-4E57-9819-344B74664D4D"),
    QStringLiteral("5B7B8E6C-8190-4E42-AB23-B8D9DEDB4CBD"),
    QStringLiteral("103A6A89-5CDF-40E9-AB77-224F0C5DE1CF"),
};

QString versionMarkerKey()
{
    return QStringLiteral("UpdateApplicationComplete%1").arg(platform::Bundle::version());
}

} // namespace

LaunchRepair::LaunchRepair(StoreStack& store, ItemAccess& items, CategoryAccess& categories,
                           DefaultWebsiteHelp& websiteTemplates, Seeding& seeding, platform::UserDefaults& defaults)
    : m_store(store)
    , m_items(items)
    , m_categories(categories)
    , m_websiteTemplates(websiteTemplates)
    , m_seeding(seeding)
    , m_defaults(defaults)
{
}

// Every field whose name mentions a date becomes a date field. Only rows that
// really change are stamped, so unchanged copies never win a sync elsewhere.
void LaunchRepair::makeDateFields()
{
    for (const auto& field : m_items.dogetAllLogproperty()) {
        if (!field->propertyName().toLower().contains(QLatin1String("date")) || field->fieldType() == kDateField)
            continue;
        field->setFieldType(kDateField);
        DeletionRule::stampIfTracked(*field);
    }
}

// A new version (or, without a Setting row, a missing marker) rewrites the
// built-in categories and their templates.
void LaunchRepair::updateVersionAndReseed(bool hasMarker)
{
    const QString bundleVersion = platform::Bundle::version();
    const auto settings = m_store.managedObjectContext()->fetch<Setting>();
    bool reseed = !hasMarker;
    if (!settings.empty() && settings.front()->version() != bundleVersion) {
        settings.front()->setVersion(bundleVersion);
        reseed = true;
    }
    if (reseed)
        m_seeding.rewriteBuiltInCategories();
}

bool LaunchRepair::builtInsIncomplete()
{
    auto withoutFields = [this](const std::shared_ptr<Category_Plinvo>& category) {
        return m_categories.doGetCatePropertyByCategory(category, false).empty();
    };
    for (const BuiltInCategory& builtIn : BuiltInCategories::all()) {
        const auto category = m_categories.doGetCategoryByUuid(builtIn.uuid);
        if (!category || withoutFields(category))
            return true;
    }
    // A missing website template is made by the template check; one that is
    // there without fields was left by the seeding.
    for (const QString& uuid : m_websiteTemplates.defualtcateUuid()) {
        const auto category = m_categories.doGetCategoryByUuid(uuid);
        if (category && withoutFields(category))
            return true;
    }
    return false;
}

void LaunchRepair::renameExpirationFields()
{
    for (const auto& field : m_items.dogetAllLogproperty()) {
        if (field->status() != 0 || field->propertyName() != QLatin1String("Expriation Date"))
            continue;
        field->setPropertyName(QStringLiteral("Expiration Date"));
        DeletionRule::stampIfTracked(*field);
    }
}

void LaunchRepair::migrateVersion(bool hasMarker)
{
    makeDateFields();
    updateVersionAndReseed(hasMarker);
    renameExpirationFields();
}

// Legacy categories become user categories; of their template fields with
// the same name the first stays and the later ones are deleted.
void LaunchRepair::repairLegacyCategories()
{
    CategorypropertyList duplicates;
    for (const QString& uuid : kLegacyCategoryUuids) {
        const auto category = m_categories.doGetCategoryByUuid(uuid);
        if (!category)
            continue;
        category->setIsDefault(0);
        category->setString1(QStringLiteral("OTHERS"));
        auto fields = m_categories.doGetCatePropertyByCategory(category, false);
        for (size_t i = 0; i < fields.size(); ++i) {
            fields[i]->setIsDefault(0);
            for (size_t j = i + 1; j < fields.size();) {
                if (fields[j]->cateName() == fields[i]->cateName()) {
                    duplicates.push_back(fields[j]);
                    fields.erase(fields.begin() + qsizetype(j));
                } else {
                    ++j;
                }
            }
        }
    }
    auto* context = m_store.managedObjectContext();
    for (const auto& field : duplicates)
        DeletionRule::deleteRow(*context, field);
}

void LaunchRepair::moveToOthers(const QString& uuid)
{
    if (const auto category = m_categories.doGetCategoryByUuid(uuid))
        category->setString1(QStringLiteral("OTHERS"));
}

// User categories keep their order and sort after every built-in one.
void LaunchRepair::renumberUserCategories()
{
    qint64 position = m_categories.doAllCategoryCount_isDefault(0) + 1;
    for (const auto& category : m_categories.doGetAllCategory_isDefault(2, 0)) {
        category->setString1(QStringLiteral("OTHERS"));
        category->setFloat1(position++);
        if (category->float2() != 1)
            category->setFloat2(0);
    }
}

void LaunchRepair::deleteItemsWithoutCategory()
{
    for (const auto& item : m_items.doGetAllLogItem_isFavorite(0)) {
        const auto category = item->category();
        if (item->parentUuid().isEmpty() || !category || category->categoryName().isNull())
            m_items.doDeleteLogitem(item);
    }
}

void LaunchRepair::enterCheck()
{
    const bool hasMarker = m_defaults.objectForKey(versionMarkerKey()).isValid();
    const bool migrate = !hasMarker || m_defaults.integerForKey(kIsRestore) == 1;
    const bool saved = m_store.saveChange([&] {
        if (migrate)
            migrateVersion(hasMarker);
        m_websiteTemplates.dataCheck_isRemoveAll(false);
        repairLegacyCategories();
        // A seeding an older build left half done is completed; legacy
        // categories, no longer built-in, keep their fields.
        if (builtInsIncomplete())
            m_seeding.rewriteBuiltInCategories();
        moveToOthers(BuiltInCategories::kContactUuid);
        moveToOthers(BuiltInCategories::kSecureNotesUuid);
        renumberUserCategories();
        deleteItemsWithoutCategory();
        checkLogitemPerty();
        checkCategoryPerty();
    });
    m_websiteTemplates.reloadChooser();
    // The markers follow the migration into the store file; a failed save
    // leaves it to run again at the next launch.
    if (!migrate || !saved)
        return;
    m_defaults.setObject(QStringLiteral("YES"), versionMarkerKey());
    m_defaults.setInteger(0, kIsRestore);
    m_defaults.synchronize();
}

bool LaunchRepair::checkLogitemPerty()
{
    auto* context = m_store.managedObjectContext();
    auto isOwned = [](const auto& row) {
        const auto item = row->logitem();
        return !row->parentUuid().isEmpty() && item && !item->itemValue().isNull();
    };
    return m_store.saveChange([&] {
        for (const auto& field : m_items.dogetAllLogproperty())
            if (!isOwned(field))
                context->deleteObject(field);
        for (const auto& image : m_items.dogetAllLogimage())
            if (!isOwned(image))
                context->deleteObject(image);
    });
}

bool LaunchRepair::checkCategoryPerty()
{
    auto* context = m_store.managedObjectContext();
    return m_store.saveChange([&] {
        for (const auto& field : m_categories.dogetAllCustomCategoryproperty()) {
            const auto category = field->category();
            if (field->parentUuid().isEmpty() || !category || category->categoryName().isNull())
                context->deleteObject(field);
        }
    });
}
