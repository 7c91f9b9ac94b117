/*
 * Keeps the template under edit as an ordered list, with the removed fields the sync knows in a
 * second list, so that one save can take both. Loading empties the lists and the draft set before
 * it fetches anything, so a null category leaves an empty template. Later edits address fields by
 * their position in the list.
 */
#include "categories/CategoryTemplateCopy.h"

#include "core/AppCore.h"
#include "core/DeletionRule.h"
#include "core/model/Categoryproperty.h"
#include "platform/store/DraftSet.h"

CategoryTemplateCopy::CategoryTemplateCopy(AppCore& core)
    : m_core(core)
{
}

CategoryTemplateCopy::~CategoryTemplateCopy() = default;

platform::DraftSet& CategoryTemplateCopy::drafts()
{
    if (!m_drafts)
        m_drafts = std::make_unique<platform::DraftSet>(*m_core.store().managedObjectContext());
    return *m_drafts;
}

void CategoryTemplateCopy::discard()
{
    if (m_drafts)
        m_drafts->clear();
    m_fields.clear();
    m_removed.clear();
}

void CategoryTemplateCopy::load(const std::shared_ptr<Category_Plinvo>& category)
{
    discard();
    if (!category)
        return;
    // The capture has to be alive while the query below runs, so that the fields fetched come out
    // as drafts.
    platform::DraftSet::Capture capture(drafts());
    m_fields = m_core.categories().doGetCatePropertyByCategory(category, true);
}

std::shared_ptr<Categoryproperty> CategoryTemplateCopy::fieldAt(int index) const
{
    return index >= 0 && index < count() ? m_fields[index] : nullptr;
}

std::shared_ptr<Categoryproperty> CategoryTemplateCopy::add(int fieldType)
{
    auto field = drafts().insert<Categoryproperty>();
    field->setUuid(StoreStack::getAppUuid());
    field->setIsDefault(0);
    field->setStatus(0);
    field->setCateName(QString(""));
    field->setIsShowOut(1);
    field->setFieldType(fieldType);
    m_fields.push_back(field);
    return field;
}

QString CategoryTemplateCopy::rename(int index, const QString& text)
{
    auto field = fieldAt(index);
    if (!field)
        return text;
    // Null and empty names differ here: a field fresh from add() has an empty, non-null name, so
    // clearing its text leaves it empty and does not bring in "property name".
    if (text.isEmpty()) {
        if (field->cateName().isNull())
            field->setCateName(QStringLiteral("property name"));
        return field->cateName();
    }
    if (text != field->cateName()) {
        field->setCateName(text);
        DeletionRule::stampIfTracked(*field);
    }
    return text;
}

void CategoryTemplateCopy::remove(int index)
{
    auto field = fieldAt(index);
    if (!field)
        return;
    m_fields.erase(m_fields.begin() + index);
    if (DeletionRule::isTracked(*field)) {
        DeletionRule::makeTombstone(*field);
        m_removed.push_back(field);
    } else {
        drafts().drop(field);
    }
}

bool CategoryTemplateCopy::move(int from, int to)
{
    if (from < 0 || to < 0 || from >= count() || to >= count() || from == to)
        return false;
    auto field = m_fields[from];
    m_fields.erase(m_fields.begin() + from);
    // The target counts positions after the erase: moving 0 to 2 in A, B, C leaves B, C, then
    // gives B, C, A.
    m_fields.insert(m_fields.begin() + to, field);
    return true;
}
