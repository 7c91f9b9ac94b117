/*
 * Holds the fixed description of what is mirrored: for each kind, its entity, table, field names
 * with their local attributes and types, and its link to an owner. All of it sits in one object
 * built on first use, and the lookups return references or pointers into it. Callers can therefore
 * keep those pointers and compare kinds by address.
 */
#include "sync/SyncKind.h"

#include "platform/store/ManagedObject.h"

namespace {

using Type = RecordField::Type;

// Starts each field list with the uuid, followed by the parent uuid for kinds that have an owner.
// For "lgperty" with a parent this gives lgperty_uuid and lgperty_puuid, the same names that
// uuidField and parentField build from the prefix.
QList<RecordField> common(const QString& prefix, bool hasParent)
{
    QList<RecordField> fields{{prefix + "_uuid", "uuid", Type::Text}};
    if (hasParent)
        fields.append({prefix + "_puuid", "parentUuid", Type::Text});
    return fields;
}

// The names must match accessDateField and syncStatusField, which put the same endings on the
// prefix.
QList<RecordField> identity(const QString& prefix)
{
    return {{prefix + "_accessDate", "accessDate", Type::Time}, {prefix + "_syncStatus", "status", Type::Number}};
}

// Kinds point at their siblings in the same object through owner and the list at the end. A copy
// would still point into the original, so the one instance is shared by reference and never
// copied.
struct Kinds
{
    SyncKind group{SyncKind::Group, "Group", "db_group_table", "group",
                   common("group", false) + identity("group")
                       + QList<RecordField>{{"group_Name", "groupName", Type::Text},
                                            {"group_float1", "float1", Type::Number}},
                   false, nullptr, QString()};
    SyncKind category{SyncKind::Category, "Category_Plinvo", "db_cate_table", "cate",
                      common("cate", false) + identity("cate")
                          + QList<RecordField>{{"cate_name", "categoryName", Type::Text},
                                               {"cate_icon", "iconName", Type::Text},
                                               {"cate_float1", "float1", Type::Number}},
                      false, nullptr, QString()};
    SyncKind templateField{SyncKind::TemplateField, "Categoryproperty", "db_ctperty_table", "ctperty",
                           common("ctperty", true) + identity("ctperty")
                               + QList<RecordField>{{"ctperty_name", "cateName", Type::Text},
                                                    {"ctperty_fieldtype", "fieldType", Type::Number},
                                                    {"ctperty_order", "orderNum", Type::Number}},
                           true, &category, "category"};
    // Has an owner but is not a leaf, so an incoming item is made even when its category has no
    // record. The second parent uuid goes between the common and the identity fields: log_uuid,
    // log_puuid, log_p2uuid, log_accessDate, log_syncStatus, and then the values.
    SyncKind item{SyncKind::Item, "Logitem", "db_log_table", "log",
                  common("log", true) + QList<RecordField>{{"log_p2uuid", "parentUuid2", Type::Text}}
                      + identity("log")
                      + QList<RecordField>{{"log_value", "itemValue", Type::SealedText},
                                           {"log_note", "itemNote", Type::SealedText},
                                           {"log_favorite", "isFavorite", Type::Number},
                                           {"log_float1", "float1", Type::Number},
                                           {"log_float2", "float2", Type::Number}},
                  false, &category, "category"};
    // Its owner is the item, not the category, so the parent uuid is looked up in the item table.
    SyncKind itemField{SyncKind::ItemField, "Logproperty", "db_lgperty_table", "lgperty",
                       common("lgperty", true) + identity("lgperty")
                           + QList<RecordField>{{"lgperty_name", "propertyName", Type::Text},
                                                {"lgperty_value", "propertyValue", Type::SealedText},
                                                {"lgperty_fieldtype", "fieldType", Type::Number},
                                                {"lgperty_order", "orderNum", Type::Number}},
                       true, &item, "logitem"};
    SyncKind image{SyncKind::Image, "Logimage", "db_lgimage_table", "lgimage",
                   common("lgimage", true) + identity("lgimage")
                       + QList<RecordField>{{"lgimage_value", "image", Type::SealedPicture},
                                            {"lgimage_order", "orderNum", Type::Number}},
                   true, &item, "logitem"};
    // The order carries two rules: it must follow the Id enum, because of() uses the id as an
    // index, and owners must stand before the kinds they own, because passes walk it from front to
    // back. A new kind has to be put at the same place in both.
    QList<const SyncKind*> all{&group, &category, &templateField, &item, &itemField, &image};
};

// The local static is built on the first call, once even with several threads, and stays until the
// program ends.
const Kinds& kinds()
{
    static const Kinds instance;
    return instance;
}

} // namespace

const QList<const SyncKind*>& SyncKind::all()
{
    return kinds().all;
}

// Item is 3 in the enum, so it returns the fourth entry. The id has to be one of the enum's
// values, as the list is indexed without a check here.
const SyncKind& SyncKind::of(Id id)
{
    return *kinds().all.at(id);
}

// Compares the whole name with case; an unknown table gives null, which callers have to expect.
const SyncKind* SyncKind::forTable(const QString& table)
{
    for (const SyncKind* kind : all()) {
        if (kind->table == table)
            return kind;
    }
    return nullptr;
}

const SyncKind* SyncKind::forEntity(const QString& entity)
{
    for (const SyncKind* kind : all()) {
        if (kind->entity == entity)
            return kind;
    }
    return nullptr;
}

// Null for a row whose entity is not mirrored, passed on from forEntity.
const SyncKind* SyncKind::forRow(const platform::ManagedObject& row)
{
    return forEntity(row.entity().name);
}
