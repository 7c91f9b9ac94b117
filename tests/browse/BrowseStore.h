/*
 * Gives tests an open store whose password is known, so that they can write encrypted items and
 * read their names back. The constructor puts the password into the session, seeds the store with
 * the same one and saves. The add helpers insert into the shared context and return the live
 * object for further changes, while nameOf and namesOf decrypt with that same password for
 * comparison.
 */
#pragma once

// A seeded store in a fresh data folder, unlocked with a known master
// password, with helpers that write items the way the editor stores them:
// names, notes and field values encrypted.
#include "StoreFixture.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Group.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "platform/app/Clock.h"
#include "platform/app/Paths.h"

#include <QStringList>

#include <memory>
#include <ostream>

class BrowseStore : public StoreFixture
{
public:
    static QString password() { return QStringLiteral("correct horse"); }

    BrowseStore()
    {
        unlock();
        core().seeding().App_FirstEnter_init(password(), QString());
        save();
    }

    AppCore& app() { return core(); }
    void save() { context().save(); }

    // A new process over the same store file, unlocked again.
    void reopen()
    {
        StoreFixture::reopen();
        // The password is held by the session, not read from the store, so it is set again once
        // the base class has reopened.
        unlock();
    }

    std::shared_ptr<Category_Plinvo> category(const QString& uuid) { return core().categories().doGetCategoryByUuid(uuid); }

    std::shared_ptr<Category_Plinvo> addUserCategory(const QString& name, qint64 float1)
    {
        auto c = addCategory(StoreStack::getAppUuid(), name, float1);
        c->setIconName(QStringLiteral("icon_20.png"));
        c->setIsDefault(0);
        return c;
    }

    std::shared_ptr<Group> addGroup(const QString& name)
    {
        auto g = StoreFixture::addGroup(StoreStack::getAppUuid());
        g->setGroupName(name);
        return g;
    }

    std::shared_ptr<Logitem> addItem(const QString& name, const std::shared_ptr<Category_Plinvo>& category,
                                     const std::shared_ptr<Group>& group = nullptr,
                                     const QList<NewField>& fields = {}, const QString& note = QString())
    {
        auto item = context().insert<Logitem>();
        item->setUuid(StoreStack::getAppUuid());
        item->setItemValue(Sarvex::encrypt(name, password()));
        // A null note leaves the field unset, whereas an empty but non-null one is stored
        // encrypted.
        if (!note.isNull())
            item->setItemNote(Sarvex::encrypt(note, password()));
        // The link and the uuid are set together so that both name the same category; the group
        // below is treated likewise through the second parent uuid.
        if (category) {
            item->setCategory(category);
            item->setParentUuid(category->uuid());
        }
        if (group) {
            item->setGroup(group);
            item->setParentUuid2(group->uuid());
        }
        addFields(item, fields, password());
        return item;
    }

    std::shared_ptr<Logitem> addFavourite(const QString& name, qint64 position, bool tracked = false)
    {
        auto item = addItem(name, category(QStringLiteral("C518E723-F878-43D9-9B3B-493981BAD457")));
        item->setIsFavorite(1);
        item->setFloat1(position);
        // A tracked favourite gets an access date one day before t0(); otherwise this helper sets
        // none.
        if (tracked)
            item->setAccessDate(t0().addDays(-1));
        return item;
    }

    QString nameOf(const std::shared_ptr<Logitem>& item) const
    {
        return Sarvex::decrypt(item->itemValue(), password()).value_or(QStringLiteral("<none>"));
    }

    template <class List>
    QStringList namesOf(const List& items) const
    {
        QStringList out;
        for (const auto& item : items)
            out << nameOf(item);
        return out;
    }

private:
    // Sets the password directly, without the lock screen or any check against the store.
    void unlock() { core().session().setTarnel(password()); }
};
