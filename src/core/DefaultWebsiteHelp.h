#pragma once

#include "core/lists/letterOrderMode.h"
#include "core/model/ModelLists.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CategoryAccess;
class Category_Plinvo;
class Session;
class StoreStack;

namespace platform {
class ManagedObjectContext;
}

// Keeper of the twenty-two built-in website login templates: their constant
// tables, the store repair that creates or rewrites their categories, the
// sections of the website-template chooser, the field list of a new item and
// the widening of the generic Website category to its templates.
class DefaultWebsiteHelp
{
public:
    using Section = letterOrderMode<Category_Plinvo>;

    DefaultWebsiteHelp(StoreStack& store, CategoryAccess& categories, const Session& session);

    // Fills the constant tables and empties the lists the repair rebuilds.
    void initData();

    // Parallel lists in table order; the index is also the template's float1.
    const QStringList& defualtArray() const { return m_names; }
    const QStringList& defualtWebArray() const { return m_signInAddresses; }
    const QStringList& defualtIconArray() const { return m_iconNames; }
    const QStringList& defualtcateUuid() const { return m_uuids; }
    // The template strings every website template shares.
    const QStringList& defualcateProperty() const { return m_templateSpecs; }

    // As the last repair found or created them.
    const CategoryList& defualtCateArray() const { return m_categories; }
    const std::vector<Section>& defualtDataArray() const { return m_sections; }
    const QStringList& defualtHeaderArray() const { return m_headers; }

    // Creates the missing template categories with their fields; with
    // isRemoveAll, rewrites every one and gives it five more fields. Saves as
    // one change (false when that failed and was undone), then reloads the
    // chooser. Inside a larger change, whoever runs that change reloads the
    // chooser once it has ended, saved or undone.
    bool dataCheck_isRemoveAll(bool isRemoveAll);
    // Takes the template categories, the chooser's sections and its index
    // titles from the store as it is now.
    void reloadChooser();

    // Unsaved ownerless fields for a new item of the category, from its
    // template; a website template's first field holds its encrypted
    // sign-in address.
    LogpropertyList setLogpropertyData(const std::shared_ptr<Category_Plinvo>& category);

    // The parent uuids whose items belong to the category: its own, and for
    // the generic Website category the twenty-two template uuids after it.
    // Empty (matching nothing) for no category or one without a uuid.
    QStringList getAllDefaultWebCateUUid(const std::shared_ptr<Category_Plinvo>& category) const;

private:
    void writeTemplates(platform::ManagedObjectContext& context, bool isRemoveAll);
    void rebuildSections();

    StoreStack& m_store;
    CategoryAccess& m_categoryAccess;
    const Session& m_session;
    QStringList m_names;
    QStringList m_signInAddresses;
    QStringList m_iconNames;
    QStringList m_uuids;
    QStringList m_templateSpecs;
    CategoryList m_categories;
    std::vector<Section> m_sections;
    QStringList m_headers;
};
