#pragma once

#include <QList>
#include <QString>

namespace platform {
class ManagedObject;
}

// One field of a sync record and the local attribute it mirrors.
struct RecordField
{
    enum class Type {
        Text,          // plain text
        Number,        // a whole number
        Time,          // a date
        SealedText,    // text under the master password here, the pass phrase in the cloud
        SealedPicture, // picture bytes likewise; Base64 text in the cloud
    };

    QString name;
    QString attribute;
    Type type;
};

// One of the six kinds of rows the cloud sync mirrors: its entity, its
// table, its record fields and how it hangs off its owner.
struct SyncKind
{
    enum Id { Group, Category, TemplateField, Item, ItemField, Image };

    Id id;
    QString entity;
    QString table;
    QString prefix;
    // The fields of a record, in the order the record writer sets them.
    QList<RecordField> fields;
    // Template fields, item fields and pictures: rows an editor copies, whose
    // owner is named by parentUuid; a new one is made only under a parent record.
    bool isLeaf = false;
    // The kind parentUuid names (items: their category), and the to-one
    // relation that must agree with it; none for groups and categories.
    const SyncKind* owner = nullptr;
    QString ownerRelation;

    QString uuidField() const { return prefix + QStringLiteral("_uuid"); }
    QString parentField() const { return owner ? prefix + QStringLiteral("_puuid") : QString(); }
    QString accessDateField() const { return prefix + QStringLiteral("_accessDate"); }
    QString syncStatusField() const { return prefix + QStringLiteral("_syncStatus"); }
    // Categories and template fields: only user-made rows travel.
    bool hasBuiltIns() const { return id == Category || id == TemplateField; }

    // Every kind, parents before children.
    static const QList<const SyncKind*>& all();
    static const SyncKind& of(Id id);
    static const SyncKind* forTable(const QString& table);
    static const SyncKind* forEntity(const QString& entity);
    static const SyncKind* forRow(const platform::ManagedObject& row);
};
