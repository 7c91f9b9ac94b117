#pragma once

#include "categories/CategoryTemplateCopy.h"

#include <QString>
#include <QStringList>

#include <memory>

class AppCore;

// State and rules of the category editor (phone and tablet): the category
// edited (none for a new one), the chosen icon, the working template, and
// the save that makes them the stored category in one change.
class EditCateLogic
{
public:
    enum class SaveOutcome {
        Saved,
        // The category was removed meanwhile: the edit is thrown away and the
        // editor closes without a message.
        CategoryGone,
        // No name or no icon: nothing saved, the editor stays as it is.
        NameAndIconRequired,
        // The store refused the save: nothing saved, the work kept, the
        // person told by the store.
        Failed,
    };

    explicit EditCateLogic(AppCore& core);

    // Set by the opener before the editor shows.
    std::shared_ptr<Category_Plinvo> editCategory;
    QString iconStr;

    // Fresh drafts of the template and the category's icon; returns the name
    // the name field starts with.
    QString initData();
    // Reloads the working template from the store (the tablet's initData: YES).
    void reloadTemplate() { m_template.load(editCategory); }
    bool isNew() const { return !editCategory; }
    QString title() const;

    CategoryTemplateCopy& workingTemplate() { return m_template; }
    const CategorypropertyList& catepropertyArray() const { return m_template.fields(); }

    // The add-field sheet's buttons: field type = button index.
    static const QStringList& fieldTypeTitles();
    std::shared_ptr<Categoryproperty> addProperty(int buttonIndex);

    // What a save with the name would meet before it writes anything:
    // Saved when it may go on. A gone category drops the drafts.
    SaveOutcome check(const QString& name);
    SaveOutcome save(const QString& name);
    // Drops this editor's drafts only; nothing stored changes.
    void cancel() { m_template.discard(); }

private:
    // Live template fields of the category go for good; its tombstones stay
    // for the sync.
    void removeStoredLiveFields();
    // 1 + the live user-made categories, and past every user-made one.
    qint64 newCategoryPosition() const;

    AppCore& m_core;
    CategoryTemplateCopy m_template;
};
