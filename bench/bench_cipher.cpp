// Decrypting and encrypting every stored value of a store of 1,000, 10,000
// and 100,000 items (6 values each) under the master password, as lists do
// when they sort and show item names and a password change does.
#include "core/Sarvex.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QStringList>

#include <map>

namespace {

// Measures Sarvex over a whole store's worth of texts in each iteration. plainValues makes the
// texts with itemValues, and storedValues encrypts those same texts. Both keep their lists in
// static maps by item count, and both benchmarks fetch their list before the timed loop, so the
// loops hold only cipher work.
constexpr int valuesPerItem = 6;

const QString masterPassword = QStringLiteral("Tr0ub4dor&3 horse");

QString randomText(QRandomGenerator& random, const QString& alphabet, int minLength, int maxLength)
{
    // bounded leaves out its upper end, so the + 1 lets maxLength itself come up: 5 and 24 give
    // lengths from 5 to 24.
    const int length = int(random.bounded(minLength, maxLength + 1));
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(int(random.bounded(alphabet.size()))));
    return text;
}

// Name, login, password, e-mail, web site and note of one item: 5 to 40 characters.
QStringList itemValues(QRandomGenerator& random)
{
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QString mixed = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789!#%&*+-=?@^_");
    const QString words = letters + QStringLiteral("      ");
    return {
        randomText(random, words, 5, 24),
        randomText(random, letters, 5, 16),
        randomText(random, mixed, 8, 24),
        randomText(random, letters, 4, 14) + QStringLiteral("@example.com"),
        QStringLiteral("https://") + randomText(random, letters, 4, 20) + QStringLiteral(".com"),
        randomText(random, words, 10, 40),
    };
}

// The plain values of a store of itemCount items, made once per size.
const QStringList& plainValues(int itemCount)
{
    // Google Benchmark may call a benchmark function several times to settle its iteration count,
    // and the map saves making the texts again. References into a std::map stay valid when other
    // sizes are added, so the returned list can be held.
    static std::map<int, QStringList> made;
    QStringList& values = made[itemCount];
    if (values.isEmpty()) {
        // The fixed seed gives the same texts in every run, and a smaller store equals the
        // beginning of a larger one.
        QRandomGenerator random(20240601);
        values.reserve(itemCount * valuesPerItem);
        for (int item = 0; item < itemCount; ++item)
            values.append(itemValues(random));
    }
    return values;
}

// The encrypted form of plainValues(itemCount), in the same order.
const QStringList& storedValues(int itemCount)
{
    static std::map<int, QStringList> made;
    QStringList& stored = made[itemCount];
    if (stored.isEmpty()) {
        const QStringList& plain = plainValues(itemCount);
        stored.reserve(plain.size());
        for (const QString& value : plain)
            stored.append(Sarvex::encrypt(value, masterPassword));
    }
    return stored;
}

void BM_DecryptStore(benchmark::State& state)
{
    const QStringList& stored = storedValues(int(state.range(0)));
    for (auto _ : state) {
        qsizetype characters = 0;
        // The result of decrypt is dereferenced, so the texts must have been encrypted under this
        // same masterPassword.
        for (const QString& text : stored)
            characters += Sarvex::decrypt(text, masterPassword)->size();
        // Using the sum keeps the compiler from dropping the decryption as work without effect.
        benchmark::DoNotOptimize(characters);
    }
    // Counts values, not store items: 1,000 items add 6,000 per iteration.
    state.SetItemsProcessed(state.iterations() * stored.size());
    state.SetLabel(std::to_string(stored.size()) + " values per iteration");
}
BENCHMARK(BM_DecryptStore)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_EncryptStore(benchmark::State& state)
{
    const QStringList& plain = plainValues(int(state.range(0)));
    for (auto _ : state) {
        qsizetype characters = 0;
        for (const QString& value : plain)
            characters += Sarvex::encrypt(value, masterPassword).size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * plain.size());
    state.SetLabel(std::to_string(plain.size()) + " values per iteration");
}
BENCHMARK(BM_EncryptStore)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

// This main makes no Qt application object and skips the heap setup of runBenchmarks.
BENCHMARK_MAIN();
