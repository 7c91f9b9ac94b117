#pragma once

#include "core/model/ModelLists.h"

#include <QString>

#include <memory>
#include <vector>

class AppCore;

namespace platform {
class DraftSet;
}

// The category editor's working template: drafts of the category's live
// template fields (same uuids and values, no owner) and the fields added in
// the editor, in template order. Drafts are this editor's alone: no other
// screen's save, sync pass or sweep sees them until the editor's save
// adopts them.
class CategoryTemplateCopy
{
public:
    explicit CategoryTemplateCopy(AppCore& core);
    ~CategoryTemplateCopy();

    // Drafts of the category's live template fields by position (none for a
    // new category). Drops every draft held before.
    void load(const std::shared_ptr<Category_Plinvo>& category);
    // Drops every draft: the edit is thrown away.
    void discard();

    const CategorypropertyList& fields() const { return m_fields; }
    int count() const { return int(m_fields.size()); }
    std::shared_ptr<Categoryproperty> fieldAt(int index) const;

    // A new untracked field without a name at the end, of type 0 text to 6 date.
    std::shared_ptr<Categoryproperty> add(int fieldType);
    // The rename of a field: an empty text keeps a name the field has (a
    // field without any name becomes "property name"); another text becomes
    // the name and a field the sync has seen gets a new change time. Returns
    // the text the field shows afterwards.
    QString rename(int index, const QString& text);
    // Takes the field out of the list. One the sync has seen stays as a
    // tombstone that a save hands on.
    void remove(int index);
    bool move(int from, int to);

    const CategorypropertyList& removedTracked() const { return m_removed; }
    platform::DraftSet& drafts();

private:
    AppCore& m_core;
    std::unique_ptr<platform::DraftSet> m_drafts;
    CategorypropertyList m_fields;
    CategorypropertyList m_removed;
};
