#pragma once

#include "core/model/ModelLists.h"
#include "browse/SearchSession.h"
#include "core/lists/NameCache.h"
#include "core/lists/letterOrderMode.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class AppCore;

class Category_Plinvo;
class Group;
class Logitem;

// State and rules of the item list (phone and tablet): the items of a
// category or of all categories under a group choice, in letter sections
// with their index titles, and the search over them.
class LogShowLogic
{
public:
    explicit LogShowLogic(AppCore& core);
    // Its search points at names it holds.
    LogShowLogic(const LogShowLogic&) = delete;
    LogShowLogic& operator=(const LogShowLogic&) = delete;

    // Configuration, set by the opener. cateStly 0 all categories, 2 the
    // category selCategory; selStly 0 all groups, 1 no group, 2 selectGroup.
    int cateStly = 0;
    std::shared_ptr<Category_Plinvo> selCategory;
    qint64 selStly = 0;
    std::shared_ptr<Group> selectGroup;

    // The category or group shown was removed from the store.
    bool isGone() const;
    // Rebuilds every list from the store.
    void initData();

    const LogitemList& allLogItemArray() const { return search.items(); }
    const std::vector<letterOrderMode<Logitem>>& cateArray() const { return m_cateArray; }
    const QStringList& headTittleArray() const { return m_headTittleArray; }

    // The item at a row of a section, or of the results; none when out of range.
    std::shared_ptr<Logitem> itemAt(int section, int row) const;
    bool isLastRowOfSection(int section, int row) const;

    // The search over the listed items.
    SearchSession search;

    // The list's title: the category's name, else the group choice's.
    QString title(bool tablet) const;

private:
    AppCore& m_core;
    std::vector<letterOrderMode<Logitem>> m_cateArray;
    QStringList m_headTittleArray;
    NameCache m_names;
    std::vector<LetterSections::NamedItem> m_named; // room kept from build to build
};
