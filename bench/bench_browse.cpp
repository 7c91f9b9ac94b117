// The item list over stores of 1,000, 10,000 and 100,000 items with 6 fields
// each: building it
// (fetch, decrypt every name, sort, cut into letter sections), readying the
// search texts, and one search keystroke. One frame is 16 ms.
#include "BenchmarkMain.h"
#include "TempDocuments.h"
#include "browse/LogShowLogic.h"
#include "core/AppCore.h"
#include "core/Sarvex.h"
#include "core/model/Category_Plinvo.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

const QString password = QStringLiteral("Tr0ub4dor&3 horse");
const QString website = QStringLiteral("5450336B-D505-40E9-B7CE-23AF1154B4D3");

QString randomText(QRandomGenerator& random, const QString& alphabet, int minLength, int maxLength)
{
    const int length = int(random.bounded(minLength, maxLength + 1));
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(int(random.bounded(alphabet.size()))));
    return text;
}

// One unlocked application over a store of realistic items. The store is
// made and saved by an application of its own, then opened by this one as
// at unlock: its rows lie in memory the way a launch reads them, table by
// table, not between the texts and fields of their making.
struct BrowseBench
{
    explicit BrowseBench(int itemCount)
        : app{DataFolder::below(filled(docs, itemCount))}
    {
        app.session().setTarnel(password);
        app.store().managedObjectContext()->fetch<Logitem>();
    }

    static QString filled(const TempDocuments& docs, int itemCount)
    {
        AppCore app{DataFolder::below(docs.path())};
        app.session().setTarnel(password);
        app.seeding().App_FirstEnter_init(password, QString());

        QRandomGenerator random(20240601);
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        const QString names = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 \u00e9\u00df");
        const QString mixed = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789!#%&*+-=?@^_");
        auto* context = app.store().managedObjectContext();
        const auto category = app.categories().doGetCategoryByUuid(website);
        for (int i = 0; i < itemCount; ++i) {
            auto item = context->insert<Logitem>();
            item->setUuid(StoreStack::getAppUuid());
            item->setItemValue(Sarvex::encrypt(randomText(random, names, 4, 24), password));
            item->setItemNote(Sarvex::encrypt(randomText(random, letters + "   ", 10, 40), password));
            item->setCategory(category);
            item->setParentUuid(website);
            const QStringList values = {
                QStringLiteral("https://") + randomText(random, letters, 4, 20) + QStringLiteral(".com"),
                randomText(random, letters, 5, 16),
                randomText(random, mixed, 8, 24),
                randomText(random, letters, 4, 14) + QStringLiteral("@example.com"),
                randomText(random, letters + "  ", 5, 30),
                randomText(random, QStringLiteral("0123456789"), 12, 19),
            };
            for (int f = 0; f < values.size(); ++f) {
                auto field = context->insert<Logproperty>();
                field->setUuid(StoreStack::getAppUuid());
                field->setPropertyName(QStringLiteral("field %1").arg(f));
                field->setPropertyValue(Sarvex::encrypt(values[f], password));
                field->setFieldType(f == 2 ? 4 : 0);
                field->setOrderNum(f);
                field->setParentUuid(item->uuid());
                field->setLogitem(item);
            }
        }
        context->save();
        return docs.path();
    }

    TempDocuments docs;
    AppCore app{DataFolder::below(docs.path())};
};

// One store per size, kept for every benchmark of that size.
BrowseBench& bench(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<BrowseBench>> made;
    std::unique_ptr<BrowseBench>& instance = made[int(state.range(0))];
    if (!instance)
        instance = std::make_unique<BrowseBench>(int(state.range(0)));
    return *instance;
}

// All items of all groups: fetch, decrypt each name once, sort, section.
// The list was built once before, as when the screen shows again.
void BM_BuildItemList(benchmark::State& state)
{
    LogShowLogic list(bench(state).app);
    list.initData();
    for (auto _ : state) {
        list.initData();
        benchmark::DoNotOptimize(list.headTittleArray().size());
    }
    state.SetLabel(QStringLiteral("%1 items, %2 sections").arg(list.allLogItemArray().size())
                       .arg(list.cateArray().size()).toStdString());
}
BENCHMARK(BM_BuildItemList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first build of a new list screen: every name decrypted and keyed.
void BM_BuildItemListFirst(benchmark::State& state)
{
    AppCore& app = bench(state).app;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<LogShowLogic>(app);
        state.ResumeTiming();
        list->initData();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildItemListFirst)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Sets the list's items again each iteration, texts in clear dropped; runs
// ready untimed, then measured timed, on the list's search.
template <class Ready, class Measured>
void overFreshSearch(benchmark::State& state, Ready ready, Measured measured)
{
    LogShowLogic list(bench(state).app);
    list.initData();
    for (auto _ : state) {
        state.PauseTiming();
        list.search.setItems(list.allLogItemArray(), password);
        ready(list.search);
        state.ResumeTiming();
        measured(list.search);
    }
}

// Decrypting the notes and field values once, when a search begins before
// any of them were readied ahead.
void BM_BeginSearch(benchmark::State& state)
{
    overFreshSearch(state, [](SearchSession&) {}, [](SearchSession& search) { search.searchWillBegin(); });
}
BENCHMARK(BM_BeginSearch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Beginning a search once the screen readied the texts while idle: the pause
// the person sees.
void BM_BeginSearchReadiedAhead(benchmark::State& state)
{
    overFreshSearch(
        state,
        [](SearchSession& search) {
            while (!search.prepareSome(SearchSession::itemsPerSlice)) {
            }
        },
        [](SearchSession& search) { search.searchWillBegin(); });
}
// Few iterations: each readies every text first, outside the timing.
BENCHMARK(BM_BeginSearchReadiedAhead)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

// One idle slice of readying ahead: the longest the screen is busy at a time.
void BM_ReadySearchSlice(benchmark::State& state)
{
    overFreshSearch(state, [](SearchSession&) {},
                    [](SearchSession& search) { search.prepareSome(SearchSession::itemsPerSlice); });
}
BENCHMARK(BM_ReadySearchSlice)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One keystroke that scans every item: each query is unrelated to the last.
void BM_SearchKeystroke(benchmark::State& state)
{
    LogShowLogic list(bench(state).app);
    list.initData();
    list.search.searchWillBegin();
    const QStringList queries = {"qx", "zk", "ab", "mo", "@ex", "wj", "7", "ee"};
    qsizetype found = 0;
    int next = 0;
    for (auto _ : state) {
        list.search.searchTextChanged(queries[next++ % queries.size()]);
        found += qsizetype(list.search.searchLogitems().size());
    }
    state.SetLabel(QStringLiteral("%1 hits per query").arg(found / qMax<qint64>(1, state.iterations())).toStdString());
}
BENCHMARK(BM_SearchKeystroke)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Typing on: each keystroke narrows the previous results.
void BM_SearchTypingOn(benchmark::State& state)
{
    LogShowLogic list(bench(state).app);
    list.initData();
    list.search.searchWillBegin();
    for (auto _ : state) {
        state.PauseTiming();
        list.search.searchTextChanged("e");
        state.ResumeTiming();
        list.search.searchTextChanged("ex");
    }
}
BENCHMARK(BM_SearchTypingOn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
