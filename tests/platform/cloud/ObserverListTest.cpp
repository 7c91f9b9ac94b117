/*
 * Checks that notify only posts the observers' blocks, which run once the event loop is processed.
 * Several notifications before that lead to one call, and adding a block for an owner replaces its
 * earlier one.
 */
#include "platform/cloud/ObserverList.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using platform::ObserverList;

TEST(ObserverList, CallsArePostedFoldedAndOnePerOwner)
{
    ObserverList list;
    int first = 0, replaced = 0, second = 0;
    // Owners are told apart by address, so their equal values do not matter.
    const int ownerA = 0, ownerB = 0;
    list.add(&ownerA, [&] { ++first; });
    list.add(&ownerA, [&] { ++replaced; });
    list.add(&ownerB, [&] { ++second; });

    list.notify();
    list.notify();
    EXPECT_EQ(replaced + second, 0) << "never called from inside the change";
    QCoreApplication::processEvents();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(second, 1);

    list.remove(&ownerB);
    list.notify();
    QCoreApplication::processEvents();
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(second, 1);
}

TEST(ObserverList, AnOwnerRemovedByAnEarlierBlockIsNotCalled)
{
    ObserverList list;
    int later = 0;
    const int ownerA = 0, ownerB = 0;
    // Removal must take effect even while a delivery is under way.
    list.add(&ownerA, [&] { list.remove(&ownerB); });
    list.add(&ownerB, [&] { ++later; });
    list.notify();
    QCoreApplication::processEvents();
    EXPECT_EQ(later, 0);
}
