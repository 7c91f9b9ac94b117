// The names a list keeps from build to build must always be what a fresh
// decryption of each item's current cipher text gives, and be kept rather
// than made again while the item is unchanged, whatever the list did in
// between: items added, dropped, renamed or moved, and kept names dropped
// and their room reused.
#include "core/Sarvex.h"
#include "core/lists/NameCache.h"
#include "core/model/Logitem.h"
#include "core/model/TarnelModel.h"
#include "platform/store/ManagedObjectContext.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

const QString password = QStringLiteral("cache password");

struct Listed
{
    std::shared_ptr<Logitem> item;
    QString name;
    QString kept; // the name the last build gave, while the item is unchanged
};

class NameCacheWalk
{
public:
    void add(const QString& name, size_t at)
    {
        auto item = m_context.insert<Logitem>();
        item->setItemValue(Sarvex::encrypt(name, password));
        at = std::min(at, m_list.size());
        m_list.insert(m_list.begin() + qsizetype(at), {item, name, QString()});
    }
    void rename(size_t at, const QString& name)
    {
        m_list[at].item->setItemValue(Sarvex::encrypt(name, password));
        m_list[at].name = name;
        m_list[at].kept = QString();
    }
    void drop(size_t at) { m_list.erase(m_list.begin() + qsizetype(at)); }
    void swap(size_t a, size_t b) { std::swap(m_list[a], m_list[b]); }
    size_t size() const { return m_list.size(); }

    // One build over the list as it stands: every name is the item's own,
    // and one whose item did not change is the name kept, not made again.
    // Names handed out early in a build still read right at its end.
    void build(NameCache& cache)
    {
        cache.beginBuild(password, qsizetype(m_list.size()));
        std::vector<LetterSections::NamedItem> handed;
        for (Listed& listed : m_list) {
            handed.push_back(cache.named(*listed.item, listed.item->itemValue()));
            const QString name = handed.back().name->name;
            ASSERT_EQ(name, listed.name);
            if (!listed.kept.isNull()) {
                ASSERT_TRUE(name.isSharedWith(listed.kept)) << qPrintable(name);
            }
            listed.kept = name;
        }
        for (size_t i = 0; i < handed.size(); ++i)
            ASSERT_EQ(handed[i].name->name, m_list[i].name);
        cache.buildDone();
    }

private:
    platform::ManagedObjectContext m_context{tarnelModel()};
    std::vector<Listed> m_list;
};

} // namespace

TEST(Lists, KeptNamesFollowTheirItemsThroughAddsDropsRenamesAndMoves)
{
    NameCacheWalk walk;
    NameCache cache;
    QRandomGenerator random(23);
    int made = 0;
    size_t largest = 0;
    for (int round = 0; round < 400; ++round) {
        // Now and then most of the list goes at once, so kept names are
        // dropped and their room is taken by the next items made.
        const bool clearOut = round % 100 == 99;
        const int changes = clearOut ? int(walk.size()) * 3 / 4 : 1 + int(random.bounded(6));
        for (int c = 0; c < changes; ++c) {
            const size_t count = walk.size();
            // Adds are three times as likely as drops, so the list grows.
            int kind = 0;
            if (clearOut)
                kind = 1;
            else if (count >= 4)
                kind = std::max(0, int(random.bounded(7)) - 2);
            const size_t at = count ? size_t(random.bounded(int(count))) : 0;
            switch (kind) {
            case 0: walk.add(QStringLiteral("item %1").arg(made++), size_t(random.bounded(int(count) + 1))); break;
            case 1: walk.drop(at); break;
            case 2: walk.rename(at, QStringLiteral("renamed %1").arg(made++)); break;
            default: walk.swap(at, size_t(random.bounded(int(count)))); break;
            }
        }
        ASSERT_NO_FATAL_FAILURE(walk.build(cache)) << "round " << round;
        largest = std::max(largest, walk.size());
        if (round % 5 == 0) {
            ASSERT_NO_FATAL_FAILURE(walk.build(cache)) << "again, round " << round;
        }
    }
    EXPECT_GT(largest, 50u) << "the walk never grew a list worth keeping names for";
}
