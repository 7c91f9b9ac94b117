/*
 * Builds an AppCore over a store in a temporary folder, holds the clock at t0(), and gives tests
 * helpers that insert rows, find them by uuid and print the store as text. The constructor sets
 * the process-wide data folder and clock before open() creates the core; the destructor drops the
 * core before it clears them. close() and reopen() drop or replace the core while the folder
 * stays, so context() and the row helpers need an open core. The helpers insert into the context
 * but call no save, so a test must save before reopen() if its rows are to last.
 */
#pragma once

// The core of one app instance over a real store file in a fresh temporary
// data folder, with its user defaults beside it and the clock held still.
#include "TempDocuments.h"
#include "core/AppCore.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"
#include "core/model/Group.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"
#include "platform/app/Bundle.h"
#include "platform/app/Clock.h"
#include "platform/app/Paths.h"
#include "platform/app/UserDefaults.h"

#include <QStringList>

#include "QtPrinters.h"

#include <memory>
#include <ostream>

// The row of the kind with the uuid, or none.
template <class Row>
std::shared_ptr<Row> rowByUuid(platform::ManagedObjectContext& context, const QString& uuid)
{
    // Fetches the whole kind and compares one by one; if two rows share a uuid, the first in fetch
    // order wins.
    for (const auto& row : context.fetch<Row>())
        if (row->uuid() == uuid)
            return row;
    return nullptr;
}

// A field to give an item: its name, its plain value and its kind.
struct NewField
{
    QString name;
    // Plain text here; addFields() encrypts it before it reaches the row.
    QString value;
    qint64 type = 0;
    qint64 status = 0;
};

class StoreFixture
{
public:
    // A fixed UTC instant, so a day before it is 86400000 ms less, 1699913600000, whatever the
    // machine's time zone.
    static QDateTime t0() { return QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC); }

    StoreFixture()
    {
        // Process-wide services (usage log, crash reports) write below it.
        platform::Paths::setDataFolder(m_docs.path() + "/data");
        // Set before open(), so that the core already starts with the clock held at t0().
        platform::Clock::setManual(true);
        platform::Clock::setNow(t0());
        open();
    }
    ~StoreFixture()
    {
        // The core goes first, while the version and data folder it ran with are still in place.
        m_app.reset();
        // The fixture sets no version itself; this clears one a test may have set, since it is
        // shared by the whole process.
        platform::Bundle::setVersion(QString());
        platform::Paths::setDataFolder(QString());
    }

    AppCore& core() { return *m_app; }
    AppCore* operator->() { return m_app.get(); }
    // Dereferences the core, so it must not be called between close() and reopen().
    platform::ManagedObjectContext& context() { return *m_app->store().managedObjectContext(); }
    // Also while the store is closed.
    QString storePath() const { return StoreStack(DataFolder::below(folder()).documents).storeFilePath(); }
    QString folder() const { return m_docs.path(); }

    // A new process over the same store file; unsaved changes are lost.
    void reopen()
    {
        // Dropped before open(), because assigning over it would build the new core while the old
        // one still had the file open.
        m_app.reset();
        open();
    }
    // No process has the store open (before other processes use it).
    void close() { m_app.reset(); }

    // Every row of every entity with all its values and links, for
    // before-and-after comparisons.
    QStringList dump() { return dump(context()); }
    // One line per row: entity, row id, attributes, then to-one links, as in "Name|3|a|b|-" for
    // two attributes and an unset link. Static, so it also takes a context from another core.
    // Nothing is sorted: two dumps compare equal only if the rows come in the same order.
    static QStringList dump(platform::ManagedObjectContext& context)
    {
        QStringList out;
        for (const auto& entity : context.model().entities()) {
            for (const auto& row : context.objects(entity.name)) {
                QStringList cells{entity.name, QString::number(row->rowId())};
                for (int i = 0; i < entity.attributes.size(); ++i) {
                    // Bytes are written as hex, so that binary data is compared exactly: "picture"
                    // becomes 70696374757265.
                    const QVariant v = row->value(i);
                    cells << (v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                              : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODateWithMs)
                                                                   : v.toString());
                }
                for (int r = 0; r < entity.toOne.size(); ++r) {
                    // A link is shown by its partner's row id, which changes when the row points
                    // elsewhere even if all attributes stay equal.
                    const auto partner = row->toOne(r);
                    cells << (partner ? QString::number(partner->rowId()) : QStringLiteral("-"));
                }
                out << cells.join('|');
            }
        }
        return out;
    }

    // Rows for tests; every writer sets both the uuid text and the relation.
    std::shared_ptr<Category_Plinvo> addCategory(const QString& uuid, const QString& name, qint64 float1 = 0,
                                                 bool tracked = false)
    {
        auto c = context().insert<Category_Plinvo>();
        c->setUuid(uuid);
        c->setCategoryName(name);
        c->setFloat1(float1);
        // A tracked row is dated one day before the held clock; otherwise the access date is left
        // unset.
        if (tracked)
            c->setAccessDate(t0().addDays(-1));
        return c;
    }
    std::shared_ptr<Categoryproperty> addTemplateField(const std::shared_ptr<Category_Plinvo>& c, const QString& name,
                                                       qint64 orderNum, bool tracked = false)
    {
        auto f = context().insert<Categoryproperty>();
        f->setUuid(StoreStack::getAppUuid());
        f->setCateName(name);
        f->setOrderNum(orderNum);
        // Without a category both the relation and the parent uuid stay unset, which gives a test
        // an orphan.
        if (c) {
            f->setCategory(c);
            f->setParentUuid(c->uuid());
        }
        if (tracked)
            f->setAccessDate(t0().addDays(-1));
        return f;
    }
    std::shared_ptr<Group> addGroup(const QString& uuid, qint64 float1 = 0, bool tracked = false)
    {
        auto g = context().insert<Group>();
        g->setUuid(uuid);
        // The uuid doubles as the name, so a test can recognise the group by either.
        g->setGroupName(uuid);
        g->setFloat1(float1);
        if (tracked)
            g->setAccessDate(t0().addDays(-1));
        return g;
    }
    std::shared_ptr<Logitem> addItem(const QString& uuid, const std::shared_ptr<Category_Plinvo>& c,
                                     const std::shared_ptr<Group>& g = nullptr, bool tracked = false)
    {
        auto i = context().insert<Logitem>();
        i->setUuid(uuid);
        i->setItemValue("name of " + uuid);
        // The two parents are independent: the category goes into parentUuid, the group into
        // parentUuid2, and either may be null.
        if (c) {
            i->setCategory(c);
            i->setParentUuid(c->uuid());
        }
        if (g) {
            i->setGroup(g);
            i->setParentUuid2(g->uuid());
        }
        if (tracked)
            i->setAccessDate(t0().addDays(-1));
        return i;
    }
    std::shared_ptr<Logproperty> addField(const std::shared_ptr<Logitem>& item, const QString& name, qint64 orderNum,
                                          bool tracked = false)
    {
        auto f = context().insert<Logproperty>();
        f->setUuid(StoreStack::getAppUuid());
        f->setPropertyName(name);
        // Stored unencrypted; a test that needs a value readable with a password uses addFields().
        f->setPropertyValue("value of " + name);
        f->setOrderNum(orderNum);
        if (item) {
            f->setLogitem(item);
            f->setParentUuid(item->uuid());
        }
        if (tracked)
            f->setAccessDate(t0().addDays(-1));
        return f;
    }

    // The fields in their order under item, values encrypted under password.
    void addFields(const std::shared_ptr<Logitem>& item, const QList<NewField>& fields, const QString& password)
    {
        // Numbers follow the list, 0, 1, 2 for three fields, and start at 0 on every call, so a
        // second call for the same item repeats them.
        qint64 order = 0;
        for (const NewField& wanted : fields) {
            auto field = addField(item, wanted.name, order++);
            // Replaces the plain "value of ..." text that addField() has just put in.
            field->setPropertyValue(Sarvex::encrypt(wanted.value, password));
            field->setFieldType(wanted.type);
            field->setStatus(wanted.status);
        }
    }
    std::shared_ptr<Logimage> addImage(const std::shared_ptr<Logitem>& item, qint64 orderNum, bool tracked = false)
    {
        auto p = context().insert<Logimage>();
        p->setUuid(StoreStack::getAppUuid());
        p->setImage(QByteArray("picture"));
        p->setOrderNum(orderNum);
        if (item) {
            p->setLogitem(item);
            p->setParentUuid(item->uuid());
        }
        if (tracked)
            p->setAccessDate(t0().addDays(-1));
        return p;
    }

    template <class Row>
    std::shared_ptr<Row> byUuid(const QString& uuid)
    {
        return rowByUuid<Row>(context(), uuid);
    }

    template <class Row>
    QStringList uuidsOf(const std::vector<std::shared_ptr<Row>>& rows)
    {
        QStringList out;
        // Keeps the order and duplicates of rows; a null entry is not allowed, as each is
        // dereferenced.
        for (const auto& row : rows)
            out << row->uuid();
        return out;
    }

private:
    void open()
    {
        m_app = std::make_unique<AppCore>(DataFolder::below(m_docs.path()));
    }

    // Declared before the core, so the folder is destroyed after it.
    TempDocuments m_docs;
    std::unique_ptr<AppCore> m_app;
};
