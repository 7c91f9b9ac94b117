/*
 * Decides what a category edit may do and writes it to the store. The opener sets editCategory,
 * initData fills the drafts and the icon, and the screen then changes the template and iconStr
 * until save or cancel. A save checks first, then writes the category, its fields and the
 * tombstones inside one saveChange call. The drafts are dropped and editCategory is replaced only
 * after that call succeeds, so a refused save can be tried again.
 */
#include "categories/EditCateLogic.h"

#include "categories/CategoryIcons.h"
#include "core/AppCore.h"
#include "core/DeletionRule.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"
#include "platform/app/Analytics.h"
#include "platform/store/DraftSet.h"

#include <algorithm>

namespace {

constexpr int kUserMadeCategory = 2;

// A null category is a new one and does not count as removed. For a stored one any of the three
// signs is enough.
bool isRemoved(const std::shared_ptr<Category_Plinvo>& category)
{
    return category && (category->isGone() || category->categoryName().isNull() || category->status() != 0);
}

void setOwner(Categoryproperty& field, const std::shared_ptr<Category_Plinvo>& category)
{
    field.setParentUuid(category->uuid());
    field.setCategory(category);
}

} // namespace

EditCateLogic::EditCateLogic(AppCore& core)
    : m_core(core)
    , m_template(core)
{
}

QString EditCateLogic::initData()
{
    m_template.load(editCategory);
    if (!editCategory) {
        iconStr = CategoryIcons::defaultIcon();
        return QString();
    }
    iconStr = editCategory->iconName();
    return editCategory->categoryName();
}

QString EditCateLogic::title() const
{
    return isNew() ? QStringLiteral("Add Category") : QStringLiteral("Edit Category");
}

const QStringList& EditCateLogic::fieldTypeTitles()
{
    static const QStringList titles{QStringLiteral("Text"),           QStringLiteral("Number"),
                                    QStringLiteral("URL"),            QStringLiteral("Account Number"),
                                    QStringLiteral("Password"),       QStringLiteral("Email"),
                                    QStringLiteral("Date")};
    return titles;
}

std::shared_ptr<Categoryproperty> EditCateLogic::addProperty(int buttonIndex)
{
    // Has the same order and length as fieldTypeTitles(), because one index picks the title, the
    // event and the field type: 2 is URL in both lists. An index outside the list, such as a
    // dismissed sheet may give, adds nothing.
    static const QStringList events{QStringLiteral("2_CAT_FIELDTEXT"), QStringLiteral("2_CAT_FIELDNUM"),
                                    QStringLiteral("2_CAT_FIELDURL"),  QStringLiteral("2_CAT_FIELDACC"),
                                    QStringLiteral("2_CAT_FIELDPASS"), QStringLiteral("2_CAT_FIELDMAIL"),
                                    QStringLiteral("2_CAT_FIELDDATE")};
    if (buttonIndex < 0 || buttonIndex >= events.size())
        return nullptr;
    platform::Analytics::logEvent(events[buttonIndex]);
    return m_template.add(buttonIndex);
}

// Runs before the drafts are adopted and given their owner; afterwards they would be among the
// category's live fields and be deleted too.
void EditCateLogic::removeStoredLiveFields()
{
    auto* context = m_core.store().managedObjectContext();
    for (const auto& field : editCategory->categorypropertys())
        if (field->status() == 0)
            context->deleteObject(field);
}

qint64 EditCateLogic::newCategoryPosition() const
{
    const CategoryList userMade = m_core.categories().doGetAllCategory_isDefault(kUserMadeCategory, 0);
    qint64 position = qint64(userMade.size()) + 1;
    // The count alone can fall behind once categories are deleted: with 3 left and the last at 7,
    // the result is max(4, 8) = 8. The last entry is taken as the highest.
    if (!userMade.empty())
        position = std::max(position, userMade.back()->float1() + 1);
    return position;
}

EditCateLogic::SaveOutcome EditCateLogic::check(const QString& name)
{
    // Tested before name and icon, so a removed category closes the editor even when the name is
    // empty.
    if (isRemoved(editCategory)) {
        m_template.discard();
        return SaveOutcome::CategoryGone;
    }
    if (name.isEmpty() || iconStr.isEmpty())
        return SaveOutcome::NameAndIconRequired;
    return SaveOutcome::Saved;
}

EditCateLogic::SaveOutcome EditCateLogic::save(const QString& name)
{
    if (const SaveOutcome before = check(name); before != SaveOutcome::Saved)
        return before;

    auto* context = m_core.store().managedObjectContext();
    // Remembered now, because editCategory is already set when the event is logged below.
    const bool isNew = !editCategory;
    // The change works on a local pointer, so after a refused save a new category still counts as
    // new.
    std::shared_ptr<Category_Plinvo> category = editCategory;
    const bool written = m_core.store().saveChange([&] {
        if (isNew) {
            const qint64 position = newCategoryPosition();
            category = context->insert<Category_Plinvo>();
            category->setUuid(StoreStack::getAppUuid());
            category->setString1(QStringLiteral("OTHERS"));
            category->setFloat1(position);
        } else {
            removeStoredLiveFields();
        }
        category->setCategoryName(name);
        category->setIconName(iconStr);
        category->setIsDefault(0);
        category->setStatus(0);
        DeletionRule::stampIfTracked(*category);
        category->setFloat2(0);

        platform::DraftSet& drafts = m_template.drafts();
        qint64 position = 0;
        // Adopted before they change, so that an undone save gives the drafts
        // back as they were.
        for (const auto& field : m_template.fields()) {
            drafts.adopt(field);
            // Numbers start at 1 and follow the list, so this is where a move in the editor
            // becomes the stored order.
            field->setOrderNum(++position);
            setOwner(*field, category);
            DeletionRule::stampIfTracked(*field);
        }
        // Tombstones get an owner but no order number, as they no longer have a place in the
        // template.
        for (const auto& tombstone : m_template.removedTracked()) {
            drafts.adopt(tombstone);
            setOwner(*tombstone, category);
        }
    });
    if (!written)
        return SaveOutcome::Failed;
    m_template.discard();
    editCategory = category;
    if (isNew)
        platform::Analytics::logEvent(QStringLiteral("2_CAT_NEW"));
    m_core.cloud().dropbox_LocalChangeToServer(nullptr);
    return SaveOutcome::Saved;
}
