/*
 * Pins down how observers registered under a name on a NotificationCenter hear a post: their
 * order, their removal, the lifetime of the observer object, changes made in the middle of a post
 * and the thread of delivery. Each case builds its own center and lets the callbacks write to
 * locals captured by reference. Those locals are compared as soon as post() has returned, so the
 * cases rely on delivery being synchronous.
 */
#include "platform/app/NotificationCenter.h"

#include <QObject>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

using platform::NotificationCenter;

namespace {

TEST(NotificationCenterTest, DeliversToObserversOfTheNameInOrderAdded)
{
    NotificationCenter center;
    QObject first;
    QObject second;
    QStringList heard;
    center.addObserver(&first, "dropbox_notifiction_name", [&](const QVariant& object) {
        heard << "first " + object.toString();
    });
    center.addObserver(&second, "dropbox_notifiction_name", [&](const QVariant&) { heard << "second"; });
    // second is registered under two names. That "other" stays unheard below shows that the name
    // selects the callbacks, not the observer.
    center.addObserver(&second, "other", [&](const QVariant&) { heard << "other"; });

    center.post("dropbox_notifiction_name", "changed");
    EXPECT_EQ(heard, QStringList({"first changed", "second"}));
    center.post("nobody-listens");
    EXPECT_EQ(heard.size(), 2);
}

TEST(NotificationCenterTest, RemovesByNameOrWholly)
{
    NotificationCenter center;
    QObject observer;
    QStringList heard;
    center.addObserver(&observer, "a", [&](const QVariant&) { heard << "a"; });
    center.addObserver(&observer, "b", [&](const QVariant&) { heard << "b"; });

    center.removeObserver(&observer, "a");
    center.post("a");
    center.post("b");
    EXPECT_EQ(heard, QStringList({"b"}));

    center.removeObserver(&observer);
    center.post("b");
    EXPECT_EQ(heard, QStringList({"b"}));
}

TEST(NotificationCenterTest, DestroyedObserverHearsNothingMore)
{
    NotificationCenter center;
    int heard = 0;
    auto* screen = new QObject;
    center.addObserver(screen, "reload", [&](const QVariant&) { ++heard; });
    center.addObserver(screen, "refresh", [&](const QVariant&) { ++heard; });
    // No removeObserver() comes first: destroying the QObject alone has to end both of its
    // registrations.
    delete screen;

    center.post("reload");
    center.post("refresh");
    EXPECT_EQ(heard, 0);

    // A new object, likely at the same address, starts with no registrations.
    auto next = std::make_unique<QObject>();
    center.addObserver(next.get(), "reload", [&](const QVariant&) { ++heard; });
    center.post("reload");
    // One call, not two: the old "reload" callback would have counted as well had its registration
    // passed to the new object.
    EXPECT_EQ(heard, 1);
}

TEST(NotificationCenterTest, ChangesDuringAPostApplyToLaterOnes)
{
    NotificationCenter center;
    QObject remover;
    QObject removed;
    QObject added;
    QStringList heard;
    center.addObserver(&remover, "n", [&](const QVariant&) {
        heard << "remover";
        // removed was registered after remover, so its callback is still due in the running post.
        // It has to be dropped at once, whereas an observer added here waits for the next post.
        center.removeObserver(&removed);
        center.addObserver(&added, "n", [&](const QVariant&) { heard << "added"; });
    });
    center.addObserver(&removed, "n", [&](const QVariant&) { heard << "removed"; });

    center.post("n");
    EXPECT_EQ(heard, QStringList({"remover"}));
    heard.clear();
    // remover registers added a second time here, yet "added" is heard once, because the new
    // registration does not count until a later post.
    center.post("n");
    EXPECT_EQ(heard, QStringList({"remover", "added"}));
}

TEST(NotificationCenterTest, DeliversOnThePostingThread)
{
    NotificationCenter center;
    QObject observer;
    std::thread::id heardOn;
    center.addObserver(&observer, "sync-done", [&](const QVariant&) { heardOn = std::this_thread::get_id(); });

    std::thread::id postedOn;
    std::thread poster([&] {
        postedOn = std::this_thread::get_id();
        center.post("sync-done");
    });
    // join() orders the writes to postedOn and heardOn before the reads below; without it the
    // comparison would race with the poster thread.
    poster.join();
    EXPECT_EQ(heardOn, postedOn);
}

} // namespace
