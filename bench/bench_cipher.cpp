// Decrypting every stored value of a full store under the master password,
// as lists do when they sort and show item names.
#include "core/Sarvex.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QStringList>

namespace {

constexpr int itemCount = 10000;
constexpr int valuesPerItem = 6;

const QString masterPassword = QStringLiteral("Tr0ub4dor&3 horse");

QString randomText(QRandomGenerator& random, const QString& alphabet, int minLength, int maxLength)
{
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

const QStringList& storedValues()
{
    static const QStringList values = [] {
        QRandomGenerator random(20240601);
        QStringList stored;
        stored.reserve(itemCount * valuesPerItem);
        for (int item = 0; item < itemCount; ++item) {
            for (const QString& plain : itemValues(random))
                stored.append(Sarvex::encrypt(plain, masterPassword));
        }
        return stored;
    }();
    return values;
}

void BM_DecryptStore(benchmark::State& state)
{
    const QStringList& stored = storedValues();
    for (auto _ : state) {
        qsizetype characters = 0;
        for (const QString& text : stored)
            characters += Sarvex::decrypt(text, masterPassword)->size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * stored.size());
    state.SetLabel("60000 values per iteration");
}
BENCHMARK(BM_DecryptStore)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
