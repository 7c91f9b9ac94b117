// First-run seeding: the Setting row and the built-in categories.
#include "core/Seeding.h"

#include "core/DefaultWebsiteHelp.h"
#include "core/BuiltInCategories.h"
#include "core/CategoryAccess.h"
#include "core/CloudLink.h"
#include "core/StoreStack.h"
#include "core/Sarvex.h"
#include "core/TemplateField.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Setting.h"
#include "platform/app/Bundle.h"

namespace {

// Fills a new row inside the caller's change and saves nothing itself. The caller must pass a
// non-empty password and make sure that no Setting row exists yet.
std::shared_ptr<Setting> insertSetting(platform::ManagedObjectContext& context, const QString& password,
                                       const QString& hint)
{
    auto setting = context.insert<Setting>();
    // The password is encrypted with itself as the key. The cipher gives the same text for the
    // same input, so encrypting an entered password the same way gives a text to compare with this
    // one.
    setting->setTarnelword(Sarvex::encrypt(password, password));
    setting->setHint(hint);
    setting->setAutoLockTime(0);
    setting->setIsNeedLimit(0);
    setting->setSetAttempt(3);
    setting->setSetLockMins(5);
    setting->setUsedAttempt(0);
    setting->setVersion(platform::Bundle::version());
    setting->setDate1(QDateTime());
    setting->setFloat1(0);
    setting->setFloat2(0);
    setting->setFloat3(0);
    setting->setString1(QStringLiteral(""));
    setting->setFloat4(0);
    setting->setString2(QStringLiteral("0"));
    setting->setLastSyncDate(QDateTime());
    setting->setSyncReminder(0);
    return setting;
}

} // namespace

Seeding::Seeding(StoreStack& store, CategoryAccess& categories, DefaultWebsiteHelp& websiteTemplates,
                 CloudLink& cloud)
    : m_store(store)
    , m_categories(categories)
    , m_websiteTemplates(websiteTemplates)
    , m_cloud(cloud)
{
}

std::shared_ptr<Setting> Seeding::App_FirstEnter_init(const QString& password, const QString& hint)
{
    auto* context = m_store.managedObjectContext();
    std::shared_ptr<Setting> setting;
    const bool saved = m_store.saveChange([&] {
        // With an empty password or an existing row no Setting is made, but the categories are
        // still rewritten and the caller gets null.
        if (!password.isEmpty() && context->fetch<Setting>().empty())
            setting = insertSetting(*context, password, hint);
        writeBuiltInCategories();
    });
    m_websiteTemplates.reloadChooser();
    m_cloud.dropBoxUnLink();
    // The body may have filled setting before the save failed and undid the row, so the save
    // result decides whether it is handed out.
    return saved ? setting : nullptr;
}

bool Seeding::rewriteBuiltInCategories()
{
    const bool saved = m_store.saveChange([&] { writeBuiltInCategories(); });
    m_websiteTemplates.reloadChooser();
    return saved;
}

// The old built-in template fields go; each built-in category keeps its row
// (and so its items) and gets its listed fields again.
void Seeding::writeBuiltInCategories()
{
    auto* context = m_store.managedObjectContext();
    // Must come before the loop, which inserts a full set of fields for each category; otherwise
    // every run would add another set beside the old one.
    m_categories.doDeleteAllDefaultCateProperty();
    const auto& builtIns = BuiltInCategories::all();
    for (int i = 0; i < int(builtIns.size()); ++i) {
        const BuiltInCategory& entry = builtIns[i];
        auto category = m_categories.doGetCategoryByUuid(entry.uuid);
        if (!category)
            category = context->insert<Category_Plinvo>();
        category->setUuid(entry.uuid);
        category->setCategoryName(entry.name);
        category->setIconName(entry.iconName);
        category->setString1(entry.section);
        category->setIsDefault(1);
        category->setStatus(0);
        category->setAccessDate(QDateTime());
        category->setFloat2(0);
        // The list position counts from 0 but the field positions below count from 1: the first
        // category gets 0, and three template fields in it get 1, 2 and 3.
        category->setFloat1(i);
        for (int p = 0; p < entry.templateSpecs.size(); ++p)
            TemplateField::parse(entry.templateSpecs[p]).insertInto(*context, category, p + 1);
    }
    // Still inside the caller's change, so the website templates are saved or undone together with
    // the categories.
    m_websiteTemplates.dataCheck_isRemoveAll(true);
}
