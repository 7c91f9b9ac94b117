#pragma once

#include "core/model/ModelLists.h"

#include <QString>

#include <functional>

class DefaultWebsiteHelp;
class StoreStack;

// Items, their fields and pictures: queries, working copies, deletion by
// the deletion rule and the order of favourites. Item queries return live
// listed items (status 0, float2 0) in row order. Each operation that changes
// the store is one change (StoreStack::saveChange): true when saved, false
// when the save failed and the change was undone.
class ItemAccess
{
public:
    ItemAccess(StoreStack& store, const DefaultWebsiteHelp& websiteTemplates);

    // isSysGroup: 0 any group, 1 no group, other the given group.
    // isSysCategory: 0 any category, 1 favourites, other the given category.
    LogitemList doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(
        const std::shared_ptr<Group>& group, int isSysGroup, const std::shared_ptr<Category_Plinvo>& category,
        int isSysCategory);
    // The same items, handed to take one at a time with their names' cipher
    // text as stored (take makes a handle on those it keeps), and at most
    // how many there can be.
    void forEachListed(const std::shared_ptr<Group>& group, int isSysGroup,
                       const std::shared_ptr<Category_Plinvo>& category, int isSysCategory,
                       const std::function<void(Logitem&, const QString& cipherName)>& take);
    size_t listedBound() const;
    LogitemList doGetAllLogItemForGroup(const std::shared_ptr<Group>& group);
    LogitemList doGetAllLogItemForCategory(const std::shared_ptr<Category_Plinvo>& category);
    // 1 favourites by float1, 2 non-favourites, other all.
    LogitemList doGetAllLogItem_isFavorite(int isFavorite);
    std::shared_ptr<Logitem> doGetLogItemByUuid(const QString& uuid);
    // Live fields (pictures) of the item by orderNum; with isCopy, unsaved
    // ownerless working copies of them.
    LogpropertyList doGetLogPropertyByLogItem(const std::shared_ptr<Logitem>& item, bool isCopy);
    LogimageList doGetImagePropertyByLogItem(const std::shared_ptr<Logitem>& item, bool isCopy);
    LogpropertyList dogetAllLogproperty();
    LogimageList dogetAllLogimage();
    bool doDeleteLogitem(const std::shared_ptr<Logitem>& item);
    bool doDeleteLogitemPerty(const std::shared_ptr<Logitem>& item);
    bool doDeleteLogImage(const std::shared_ptr<Logimage>& image);
    // Favourites numbered 1, 2, ... in list order.
    bool doOrderFavouritLog(const LogitemList& items);

private:
    StoreStack& m_store;
    const DefaultWebsiteHelp& m_websiteTemplates;
};
