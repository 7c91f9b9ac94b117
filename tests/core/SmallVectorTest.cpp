// A row's values must read as a std::vector would, whether they sit inside
// the row or have grown onto the heap, through copies and moves between the
// two. Texts are counted references, so a lost or doubled element shows in
// the sanitizer build.
#include "platform/store/SmallVector.h"

#include <QRandomGenerator>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

using platform::SmallVector;

namespace {

using Values = SmallVector<QString, 3>;

std::vector<QString> contents(const Values& values)
{
    return std::vector<QString>(values.begin(), values.end());
}

} // namespace

TEST(Store, RowValuesAnswerAsAVectorInsideTheRowAndOnTheHeap)
{
    Values values;
    std::vector<QString> model;
    Values other;
    std::vector<QString> otherModel;
    QRandomGenerator random(5);
    for (int round = 0; round < 3000; ++round) {
        const QString text = QString::number(round).repeated(1 + random.bounded(3));
        switch (random.bounded(8)) {
        case 0:
        case 1:
            values.emplace_back(text);
            model.push_back(text);
            break;
        case 2: {
            const int size = random.bounded(7);
            values.resize(size);
            model.resize(size_t(size));
            break;
        }
        case 3: {
            const int size = random.bounded(6);
            values.assign(size, text);
            model.assign(size_t(size), text);
            break;
        }
        case 4:
            other = values;
            otherModel = model;
            break;
        case 5:
            // Moved-from is empty and usable again.
            other = std::move(values);
            otherModel = std::move(model);
            model.clear();
            ASSERT_TRUE(values.empty());
            break;
        case 6: {
            Values moved(std::move(other));
            ASSERT_TRUE(other.empty());
            values = moved;
            model = otherModel;
            other = std::move(moved);
            break;
        }
        case 7:
            if (random.bounded(10) == 0) {
                const Values& same = values;
                values = same;
            } else if (!model.empty()) {
                const int at = int(random.bounded(int(model.size())));
                values[at] = text;
                model[size_t(at)] = text;
            }
            break;
        }
        ASSERT_EQ(values.size(), int(model.size()));
        ASSERT_EQ(contents(values), model);
        ASSERT_EQ(contents(other), otherModel);
    }
}
