/*
 * Turns a constant table of website logins into store categories with template fields, and groups
 * those categories by first letter for a chooser. initData() has to run first, because the repair
 * and the chooser walk the lists it fills and find nothing in empty ones. The repair writes the
 * templates as one store change and then reloads the chooser from the store, so the cached
 * categories and sections show what was really saved or undone. Fields for a new item take their
 * layout from its category's template.
 */
#include "core/DefaultWebsiteHelp.h"

#include "core/BuiltInCategories.h"
#include "core/CategoryAccess.h"
#include "core/Session.h"
#include "core/StoreStack.h"
#include "core/Sarvex.h"
#include "core/TemplateField.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"
#include "core/model/Logproperty.h"

#include <algorithm>

namespace {

struct WebsiteTemplate
{
    const char* name;
    const char* signInAddress;
    const char* uuid;
};

// Icons run from "icon_70.png" in table order.
constexpr int kFirstIcon = 70;

// Row order matters: a row's index sets its icon number and the float1 written to its category, so
// a row inserted in the middle shifts both for all rows after it. The uuid is the key by which the
// repair finds an existing category again.
constexpr WebsiteTemplate kTemplates[] = {
    {"Google", "https://accounts.google.com/ServiceLogin", "123328B4-A310-4676-A92B-A0B2305FDD34"},
    {"Facebook", "https://www.facebook.com/login.php", "A16F5279-B269-4569-B94E-B648D2FA2024"},
    {"Twitter", "https://twitter.com/login", "CF4B3196-E7FC-42E5-9E42-FAAB343E6D64"},
    {"Yahoo", "https://login.yahoo.com/", "9C7BE54E-491C-41A6-9CE8-CAA8F9D59DD2"},
    {"LinkedIn", "https://www.linkedin.com/login", "84901A78-49EF-4CF9-B315-065648718FE9"},
    {"Apple Store", "https://appleid.apple.com/sign-in", "47462145-E7B1-4142-97D6-84E8628FB46F"},
    {"eBay", "https://signin.ebay.com/", "4CD6ECB6-2600-4BE8-AD4D-E5395D9161F4"},
    {"Amazon", "https://www.amazon.com/ap/signin", "3BD20BA7-A755-433D-B462-C4B9F063C037"},
    {"Target", "https://www.target.com/account", "178BD3E7-8891-4084-9C56-12805E4E36CB"},
    {"Pinterest", "https://www.pinterest.com/login/", "3E5058F0-58ED-457B-B6EF-11FF0F2725EC"},
    {"Pandora", "https://www.pandora.com/account/sign-in", "A0EAC988-F131-4ADC-BC05-7CA8D4AD65A3"},
    {"Spotify", "https://accounts.spotify.com/login", "82EC06D3-97B4-4DD0-844D-387C81092AC1"},
    {"Instagram", "https://www.instagram.com/accounts/login/", "152BD5E7-D44E-4A09-82A3-1C937A7A56B3"},
    {"SoundCloud", "https://soundcloud.com/signin", "45B3B3DF-963F-4C05-B2CB-6F175C32F46F"},
    {"Yelp", "https://www.yelp.com/login", "14DCEE08-E432-4E7F-846B-7ED473E30C22"},
    {"iHeartRadio", "https://www.iheart.com/", "34DD8846-F860-4CF1-88DA-9FC8D19E1D88"},
    {"Dropbox", "https://www.dropbox.com/login", "D18FBF69-FAA2-4C8A-9621-19AA3B54C370"},
    {"PayPal", "https://www.paypal.com/signin", "9A87DBC4-D048-4195-AFE2-F83E9689E86B"},
    {"iCloud", "https://www.icloud.com/", "91504AF2-7BF3-42AB-978F-FD728BDBC9C4"},
    {"Booking.com", "https://account.booking.com/sign-in", "0438AE15-1BF3-4BF6-9225-CA3F9C5A6DFB"},
    {"Hotels.com", "https://www.hotels.com/login", "267357CC-7C36-4DB6-A09D-BD820DA21B7F"},
    {"YouTube", "https://www.youtube.com/", "45D581F2-A35F-4B0C-BA5C-C06C25F03ADA"},
};

} // namespace

DefaultWebsiteHelp::DefaultWebsiteHelp(StoreStack& store, CategoryAccess& categories, const Session& session)
    : m_store(store)
    , m_categoryAccess(categories)
    , m_session(session)
{
}

void DefaultWebsiteHelp::initData()
{
    m_names.clear();
    m_signInAddresses.clear();
    m_iconNames.clear();
    m_uuids.clear();
    int icon = kFirstIcon;
    for (const auto& t : kTemplates) {
        m_names << QString::fromUtf8(t.name);
        m_signInAddresses << QString::fromUtf8(t.signInAddress);
        // Index 0 (Google) gets icon_70.png and index 21 (YouTube) gets icon_91.png.
        m_iconNames << QStringLiteral("icon_%1.png").arg(icon++);
        m_uuids << QString::fromUtf8(t.uuid);
    }
    m_templateSpecs = {"1website2", "1login0", "1password4", "_security question0", "_security answer0"};
    m_categories.clear();
    m_sections.clear();
    m_headers.clear();
}

bool DefaultWebsiteHelp::dataCheck_isRemoveAll(bool isRemoveAll)
{
    auto* context = m_store.managedObjectContext();
    const bool saved = m_store.saveChange([&] { writeTemplates(*context, isRemoveAll); });
    // Runs after a failed save too, since the undo may have taken back rows that the lists would
    // otherwise go on holding.
    reloadChooser();
    return saved;
}

void DefaultWebsiteHelp::reloadChooser()
{
    m_categories.clear();
    for (const QString& uuid : m_uuids) {
        if (auto category = m_categoryAccess.doGetCategoryByUuid(uuid))
            m_categories.push_back(category);
    }
    rebuildSections();
}

void DefaultWebsiteHelp::writeTemplates(platform::ManagedObjectContext& context, bool isRemoveAll)
{
    for (int i = 0; i < m_uuids.size(); ++i) {
        auto category = m_categoryAccess.doGetCategoryByUuid(m_uuids[i]);
        // An existing category is left untouched, fields included, so repeating the plain repair
        // adds nothing once all templates are there.
        if (category && !isRemoveAll)
            continue;
        if (!category)
            category = context.insert<Category_Plinvo>();
        category->setUuid(m_uuids[i]);
        category->setCategoryName(m_names[i]);
        category->setIconName(m_iconNames[i]);
        category->setIsDefault(1);
        category->setStatus(0);
        // An invalid date is what DeletionRule reads as a row the sync has never seen.
        category->setAccessDate(QDateTime());
        category->setFloat2(0);
        category->setFloat1(i);
        category->setString1(QStringLiteral("PASSWORDS"));
        for (int p = 0; p < m_templateSpecs.size(); ++p)
            TemplateField::parse(m_templateSpecs[p]).insertInto(context, category, p + 1);
    }
}

// Takes names off a working list one at a time. Each opens a section for its upper-cased first
// letter and pulls the later names with that letter out of the list, so no name lands in two
// sections. Pinterest, reached before the others, takes Pandora and PayPal along, and the sort
// then puts them as Pandora, PayPal, Pinterest.
void DefaultWebsiteHelp::rebuildSections()
{
    m_sections.clear();
    QStringList remaining = m_names;
    while (!remaining.isEmpty()) {
        const QString name = remaining.takeFirst();
        Section section;
        section.charStr = name.left(1).toUpper();
        auto add = [&](const QString& n) {
            // A name without a category in the store adds no row and does not raise num, but its
            // section is still pushed.
            if (auto category = m_categoryAccess.doGetCategoryByName(n, 1)) {
                section.dataAarry.push_back(category);
                ++section.num;
            }
        };
        add(name);
        // erase() returns the iterator to the following name, so only the other branch advances.
        for (auto it = remaining.begin(); it != remaining.end();) {
            if (it->left(1).toUpper() == section.charStr) {
                add(*it);
                it = remaining.erase(it);
            } else {
                ++it;
            }
        }
        std::stable_sort(section.dataAarry.begin(), section.dataAarry.end(),
                         [](const auto& a, const auto& b) { return a->categoryName() < b->categoryName(); });
        m_sections.push_back(std::move(section));
    }
    std::stable_sort(m_sections.begin(), m_sections.end(),
                     [](const Section& a, const Section& b) { return a.charStr < b.charStr; });

    Section website;
    website.charStr = QStringLiteral("+");
    if (auto category = m_categoryAccess.doGetCategoryByUuid(BuiltInCategories::kWebsiteUuid)) {
        website.dataAarry.push_back(category);
        website.num = 1;
    }
    // Inserted at the front after the sort, so index 0 is the "+" section even when the Website
    // category is absent and its rows are empty.
    m_sections.insert(m_sections.begin(), std::move(website));

    // Built from the finished order, so header i names section i.
    m_headers.clear();
    for (const auto& section : m_sections)
        m_headers << section.charStr;
}

// Inserts one field per template field, each with a fresh uuid and the template's name and type.
// No saveChange() runs here, so the rows stay pending in the context until the caller saves or
// drops them.
LogpropertyList DefaultWebsiteHelp::setLogpropertyData(const std::shared_ptr<Category_Plinvo>& category)
{
    const auto templateFields = m_categoryAccess.doGetCatePropertyByCategory(category, false);
    QString address;
    // Comparing shared pointers compares addresses, so only the very object held since the last
    // reload is found. For any other category the address stays empty and the first field gets no
    // value.
    const auto it = std::find(m_categories.begin(), m_categories.end(), category);
    if (category && it != m_categories.end())
        address = m_signInAddresses.value(int(it - m_categories.begin()));

    auto* context = m_store.managedObjectContext();
    LogpropertyList fields;
    for (const auto& templateField : templateFields) {
        auto field = context->insert<Logproperty>();
        // Read before the push_back below, so positions run 0, 1, 2 and the address goes to
        // position 0 only.
        const int position = int(fields.size());
        field->setUuid(StoreStack::getAppUuid());
        field->setPropertyName(templateField->cateName());
        field->setIsShowOut(1);
        field->setFieldType(templateField->fieldType());
        field->setOrderNum(position);
        field->setStatus(0);
        if (position == 0 && !address.isEmpty())
            field->setPropertyValue(Sarvex::encrypt(address, m_session.Tarnel()));
        fields.push_back(field);
    }
    return fields;
}

// A category other than Website yields just its own uuid. Website yields its own plus the 22 of
// the table, 23 in all, once initData() has filled m_uuids.
QStringList DefaultWebsiteHelp::getAllDefaultWebCateUUid(const std::shared_ptr<Category_Plinvo>& category) const
{
    const QString uuid = category ? category->uuid() : QString();
    if (uuid.isEmpty())
        return {};
    if (uuid != BuiltInCategories::kWebsiteUuid)
        return {uuid};
    return QStringList{uuid} + m_uuids;
}
