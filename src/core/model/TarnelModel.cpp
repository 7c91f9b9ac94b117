/*
 * Describes the store's schema as data: for each entity its name, attributes with types, relations
 * and a factory for its objects. entities() puts the tables together from entity(), identity() and
 * listed(), and tarnelModel() wraps them once with the schema version. The classes' accessors
 * reach attributes by enum index while the tables are plain lists, so nothing here checks that the
 * two agree; a change to one needs the same change to the other.
 */
#include "core/model/TarnelModel.h"

#include "core/model/Category_Plinvo.h"
#include "core/model/Categoryproperty.h"
#include "core/model/Group.h"
#include "core/model/Logimage.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"
#include "core/model/Setting.h"

using platform::AttributeType;
using platform::EntityDescription;

namespace {

// Short names for the attribute types, to keep the tables below readable.
constexpr auto T = AttributeType::Text;
constexpr auto N = AttributeType::Number;
constexpr auto D = AttributeType::Date;
constexpr auto B = AttributeType::Data;

// The object class for entities without one of their own, "Session" and the three "AddTable" ones;
// it adds no typed accessors.
class PlainObject : public platform::ManagedObject
{
};

// Object must derive from ManagedObject and be default constructible, since the factory makes it
// without arguments. Entities without relations can leave out the last two lists.
template <class Object>
EntityDescription entity(const QString& name, QList<platform::AttributeDescription> attributes,
                         QList<platform::RelationDescription> toOne = {},
                         QList<platform::RelationDescription> toMany = {})
{
    // The factory makes a new Object at each call and returns it as its base, so code that knows
    // only ManagedObject can still create the right class.
    return {name, attributes, toOne, toMany, [] { return std::static_pointer_cast<platform::ManagedObject>(std::make_shared<Object>()); }, {}};
}

// The attributes behind SyncRecord's Uuid, Status and AccessDate, at indexes 0, 1 and 2. They must
// come first in a synced entity, because FirstOwnAttribute is 3.
QList<platform::AttributeDescription> identity()
{
    return {{"uuid", T}, {"status", N}, {"accessDate", D}};
}

// Items are listed by these: the lists' walks read them beside the rows.
EntityDescription listed(EntityDescription item)
{
    // These are names, not indexes, so renaming one of the six in the Logitem table means renaming
    // it here as well.
    item.keptBesideRows = {"status", "float2", "isFavorite", "parentUuid", "parentUuid2", "itemValue"};
    return item;
}

// Relations come in pairs that name each other: Logitem's "category" points to Category_Plinvo
// with "logitems" as the way back, and Category_Plinvo's "logitems" points to Logitem with
// "category". Rename or remove both ends together.
QList<EntityDescription> entities()
{
    // Position in a table is the index. In Logitem, identity() takes 0 to 2, so "itemValue" is 3
    // and "itemNote" 4, as in Logitem::Attribute; an attribute put between them would shift the
    // later ones away from their enum values. "Setting" lists "uuid", "status" and "accessDate"
    // itself, since they do not come first there.
    return {
        listed(entity<Logitem>("Logitem",
                        identity() + QList<platform::AttributeDescription>{
                            {"itemValue", T}, {"itemNote", T}, {"parentUuid", T}, {"parentUuid2", T},
                            {"isFavorite", N}, {"float1", N}, {"float2", N}, {"parentUuid3", T},
                            {"isDefault", N}, {"date1", D}, {"string1", T}, {"string2", T}},
                        {{"category", "Category_Plinvo", "logitems"}, {"group", "Group", "logitems"}},
                        {{"logpropertys", "Logproperty", "logitem"}, {"logimages", "Logimage", "logitem"}})),
        entity<Logproperty>("Logproperty",
                            identity() + QList<platform::AttributeDescription>{
                                {"parentUuid", T}, {"propertyName", T}, {"propertyValue", T}, {"fieldType", N},
                                {"isShowOut", N}, {"orderNum", N}, {"date1", D}, {"float1", N}, {"float2", N},
                                {"isDefault", N}, {"string1", T}, {"string2", T}},
                            {{"logitem", "Logitem", "logpropertys"}}),
        entity<Logimage>("Logimage",
                         identity() + QList<platform::AttributeDescription>{
                             {"parentUuid", T}, {"image", B}, {"orderNum", N}},
                         {{"logitem", "Logitem", "logimages"}}),
        entity<Category_Plinvo>("Category_Plinvo",
                                identity() + QList<platform::AttributeDescription>{
                                    {"categoryName", T}, {"iconName", T}, {"isDefault", N}, {"float1", N},
                                    {"float2", N}, {"string1", T}, {"parentUuid", T}, {"date1", D},
                                    {"string2", T}},
                                {},
                                {{"categorypropertys", "Categoryproperty", "category"},
                                 {"logitems", "Logitem", "category"}}),
        entity<Categoryproperty>("Categoryproperty",
                                 identity() + QList<platform::AttributeDescription>{
                                     {"parentUuid", T}, {"cateName", T}, {"fieldType", N}, {"isShowOut", N},
                                     {"orderNum", N}, {"isDefault", N}, {"date1", D}, {"float1", N},
                                     {"float2", N}, {"string1", T}, {"string2", T}},
                                 {{"category", "Category_Plinvo", "categorypropertys"}}),
        entity<Group>("Group",
                      identity() + QList<platform::AttributeDescription>{
                          {"groupName", T}, {"float1", N}, {"isDefault", N}, {"parentUuid", T}, {"date1", D},
                          {"float2", N}, {"string1", T}, {"string2", T}},
                      {},
                      {{"logitems", "Logitem", "group"}}),
        entity<Setting>("Setting",
                        {{"Tarnelword", T}, {"hint", T}, {"autoLockTime", N}, {"isNeedLimit", N},
                         {"setAttempt", N}, {"setLockMins", N}, {"usedAttempt", N}, {"startLockDate", D},
                         {"float1", N}, {"float2", N}, {"float3", N}, {"float4", N}, {"string1", T},
                         {"string2", T}, {"date1", D}, {"version", T}, {"lastSyncDate", D},
                         {"syncReminder", N}, {"uuid", T}, {"status", N}, {"accessDate", D},
                         {"autoDestroy", N}, {"autoPassLength", N}, {"dropboxPass", T}, {"isDefault", N},
                         {"string3", T}}),
        entity<PlainObject>("Session", {{"id", N}, {"name", T}, {"float1", N}}),
        entity<PlainObject>("AddTable1",
                            {{"uuid", T}, {"parentUuid", T}, {"string1", T}, {"string2", T}, {"status", N},
                             {"isDefault", N}, {"float1", N}, {"float2", N}, {"float3", N}, {"accessDate", D},
                             {"date1", D}}),
        entity<PlainObject>("AddTable2",
                            {{"uuid", T}, {"string1", T}, {"string2", T}, {"status", N}, {"float1", N},
                             {"float2", N}}),
        entity<PlainObject>("AddTable3", {{"uuid", T}, {"string1", T}, {"float1", N}}),
    };
}

} // namespace

const platform::ManagedObjectModel& tarnelModel()
{
    // Built on the first call and shared by later ones, so the returned reference stays good
    // between calls.
    static const platform::ManagedObjectModel model("Tarnel", kTarnelSchemaVersion, entities());
    return model;
}
