// First-run seeding: the Setting row and the built-in categories.
#include "core/AppDelegate.h"

#include "categories/DefaultWebsiteHelp.h"
#include "core/BuiltInCategories.h"
#include "core/Sarvex.h"
#include "core/TemplateField.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Setting.h"
#include "platform/app/Bundle.h"

namespace {

// Puts the row in the context without saving it; App_FirstEnter_init saves it together with the
// categories.
std::shared_ptr<Setting> insertSetting(platform::ManagedObjectContext& context, const QString& password,
                                       const QString& hint)
{
    auto setting = context.insert<Setting>();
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

// Returns the new Setting row, or null when the password is empty or a row already exists. The
// categories are written in either case, so a second run refreshes them and leaves the stored
// Setting alone.
std::shared_ptr<Setting> AppDelegate::App_FirstEnter_init(const QString& password, const QString& hint)
{
    auto* context = managedObjectContext();
    std::shared_ptr<Setting> setting;
    if (!password.isEmpty() && context->fetch<Setting>().empty())
        setting = insertSetting(*context, password, hint);

    // The old built-in template fields go before the loop inserts them anew; otherwise a second
    // run would leave each field twice.
    doDeleteAllDefaultCateProperty();

    const auto& builtIns = BuiltInCategories::all();
    for (int i = 0; i < int(builtIns.size()); ++i) {
        const BuiltInCategory& entry = builtIns[i];
        // Looked up by its fixed uuid, so a repeated run updates the row it finds and inserts one
        // only when there is none.
        auto category = doGetCategoryByUuid(entry.uuid);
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
        // Sort keys start at 0 here: Website gets 0 and Secure Notes, the thirteenth entry, gets
        // 12.
        category->setFloat1(i);
        // Fields count from 1: the spec at index 2 of Website is inserted with 3.
        for (int p = 0; p < entry.templateSpecs.size(); ++p)
            TemplateField::parse(entry.templateSpecs[p]).insertInto(*context, category, p + 1);
    }

    m_defaultWebHelper->dataCheck_isRemoveAll(true);
    context->save();
    dropBoxUnLink();
    return setting;
}
