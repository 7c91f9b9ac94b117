/*
 * Keeps the favourites array in step with the store while rows are removed or moved. Each edit
 * changes the items, saves, and on failure loads the stored list again; the cloud is told only
 * after a successful save.
 */
#include "browse/FavouriteLogic.h"
#include "core/AppCore.h"

#include "core/DeletionRule.h"
#include "core/model/Logitem.h"
#include "platform/app/Analytics.h"

FavouriteLogic::FavouriteLogic(AppCore& core)
    : m_core(core)
{
}

void FavouriteLogic::initData()
{
    load();
    // Numbers the list just loaded, so load must come first.
    renumber();
}

void FavouriteLogic::load()
{
    m_favouritArray = m_core.items().doGetAllLogItem_isFavorite(1);
}

std::shared_ptr<Logitem> FavouriteLogic::itemAt(int row) const
{
    if (row < 0 || size_t(row) >= m_favouritArray.size())
        return nullptr;
    return m_favouritArray[size_t(row)];
}

bool FavouriteLogic::renumber()
{
    return m_core.items().doOrderFavouritLog(m_favouritArray);
}

std::shared_ptr<Logitem> FavouriteLogic::removeFavourite(int row)
{
    auto item = itemAt(row);
    if (!item)
        return nullptr;
    platform::Analytics::logEvent(QStringLiteral("1_FAV_DELETE"));
    // The item leaves and the others close the gap in one change.
    const bool saved = m_core.store().saveChange([&] {
        item->setIsFavorite(0);
        DeletionRule::stampIfTracked(*item);
        // Runs inside the change so that clearing the flag and renumbering the rest are saved
        // together.
        initData();
    });
    if (!saved) {
        // initData has already replaced the array, so it is read again after the failed save.
        load();
        return nullptr;
    }
    m_core.cloud().dropbox_LocalChangeToServer(item);
    return item;
}

bool FavouriteLogic::moveRow(int from, int to)
{
    const int count = int(m_favouritArray.size());
    if (!m_isEdit || from < 0 || from >= count || to < 0 || to >= count)
        return false;
    auto item = m_favouritArray[size_t(from)];
    m_favouritArray.erase(m_favouritArray.begin() + from);
    // The target counts positions after the erase: moving row 0 to 2 in A B C D gives B C A D.
    m_favouritArray.insert(m_favouritArray.begin() + to, item);
    if (renumber())
        m_core.cloud().dropbox_LocalChangeToServer(nullptr);
    else
        load(); // the stored order again
    // True even when saving failed, so the caller redraws the restored order.
    return true;
}
