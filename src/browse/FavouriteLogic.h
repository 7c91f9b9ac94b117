#pragma once

#include "core/model/ModelLists.h"

#include <memory>

class AppCore;

class Logitem;

// State and rules of the favourites list (phone and tablet): the favourites
// in the user's order (float1), edit mode, un-favouriting and moving.
class FavouriteLogic
{
public:
    explicit FavouriteLogic(AppCore& core);

    // Reloads the favourites and makes their positions 1, 2, 3, ... Only an
    // item whose position changes is written and stamped for the sync, so an
    // unchanged favourite never looks newer than its cloud copy.
    void initData();

    const LogitemList& favouritArray() const { return m_favouritArray; }
    std::shared_ptr<Logitem> itemAt(int row) const;

    bool m_isEdit = false;
    void doEidtTable() { m_isEdit = !m_isEdit; }

    // Takes the item of the row out of the favourites (its position stays),
    // saves, pushes it to the sync and reloads. Returns the item; none for a
    // row out of range, or when the store did not take the change (the list
    // then shows what is stored).
    std::shared_ptr<Logitem> removeFavourite(int row);

    // Moves a row in edit mode, renumbers, saves and asks for a full push;
    // when the store does not take it, the list goes back to the stored
    // order. False (nothing moves) outside edit mode or for a row out of range.
    bool moveRow(int from, int to);

private:
    // The favourites as stored, in their order.
    void load();
    // Writes positions 1.. in list order where they differ; false when the
    // store did not take them.
    bool renumber();

    AppCore& m_core;
    LogitemList m_favouritArray;
};
