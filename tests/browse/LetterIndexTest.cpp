// The side letter index: its column's geometry and which letter a touch
// position picks.
#include "shared/CSTableViewIndex.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Serves as the index's delegate: it supplies the letters and records every pick that comes back.
// The fixture places an index in a 480 point area and hands it this delegate, upon which the
// column lays itself out. Tests then send positions straight to the index or through mouse events,
// and compare the recorded numbers.
class Letters : public QObject, public CSTableViewIndexDelegate
{
public:
    QStringList letters;
    QList<std::pair<int, QString>> picks;

    QStringList tableViewIndexTitle(CSTableViewIndex*) override { return letters; }
    void tableViewIndex(CSTableViewIndex*, int index, const QString& title) override { picks.append({index, title}); }
};

class LetterIndex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        holder.resize(320, 568);
        index = new CSTableViewIndex(&holder);
        // The y and height of 0 are placeholders: both are worked out from the letters, while x
        // 300 and width 20 are kept.
        index->setGeometry(300, 0, 20, 0);
        index->setM_high(480);
        index->setLetterHeight(14);
        holder.show();
    }

    void setLetters(const QStringList& letters)
    {
        delegate.letters = letters;
        // Setting the delegate makes the index ask for its letters and rebuild, so the letters
        // must be in place first. Setting the same delegate again reloads them.
        index->setTableViewIndexDelegate(&delegate);
    }

    QStringList shown() const
    {
        QStringList out;
        // Reads the labels in the order they were created, and would also list any left over from
        // an earlier set.
        for (QLabel* label : index->findChildren<QLabel*>())
            out << label->text();
        return out;
    }

    QList<int> pickedAt(const QList<double>& ys)
    {
        // Old picks are dropped first, so the result belongs to these positions alone. A position
        // that picks nothing leaves no entry, and the result can be shorter than the input.
        delegate.picks.clear();
        for (double y : ys)
            index->sendEventToDelegate(QPointF(5, y));
        QList<int> out;
        for (const auto& pick : std::as_const(delegate.picks))
            out << pick.first;
        return out;
    }

    QWidget holder;
    CSTableViewIndex* index = nullptr;
    Letters delegate;
};

QStringList alphabetAndHash()
{
    QStringList letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters << QString(QChar(c));
    return letters << "#";
}

} // namespace

TEST_F(LetterIndex, ColumnIsCentredInItsArea)
{
    setLetters(alphabetAndHash());
    // 27 letters of 14 points make 378, and (480 - 378) / 2 = 51 is the top.
    EXPECT_EQ(index->geometry(), QRect(300, 51, 20, 378));
    EXPECT_EQ(shown().size(), 27);
    auto labels = index->findChildren<QLabel*>();
    EXPECT_EQ(labels.at(2)->geometry(), QRect(0, 28, 20, 14));
    EXPECT_EQ(labels.at(0)->font().pixelSize(), 12);

    // Takes effect on the next rebuild. The font follows the height, two pixels less: 12 for 14
    // and 11 for 13.
    index->setLetterHeight(13);
    setLetters({"A", "B", "#"});
    EXPECT_EQ(shown(), (QStringList {"A", "B", "#"}));
    EXPECT_EQ(index->findChildren<QLabel*>().at(0)->font().pixelSize(), 11);

    setLetters({"C"});
    EXPECT_EQ(shown(), QStringList {"C"});
    // The halving is in whole numbers: 467 / 2 gives 233, and the odd point stays below.
    EXPECT_EQ(index->geometry(), QRect(300, (480 - 13) / 2, 20, 13));
}

TEST_F(LetterIndex, TouchPositionPicksItsLetter)
{
    setLetters(alphabetAndHash());
    EXPECT_EQ(pickedAt({0, 13.9, 14, 27.9}), (QList<int> {0, 0, 1, 1}));
    // Just above the column still picks the first letter; further up nothing.
    EXPECT_EQ(pickedAt({-0.5, -13, -13.5, -14, -40}), (QList<int> {0, 0}));
    // 26 * 14 + 13 = 377 is the last point of "#", number 26. 378 is just outside, so one pick
    // remains of three positions.
    EXPECT_EQ(pickedAt({26 * 14 + 13, 27 * 14, 1000}), QList<int> {26});
    ASSERT_EQ(delegate.picks.size(), 1);
    EXPECT_EQ(delegate.picks[0].second, QStringLiteral("#"));

    // Touches through the window: a press and every move report.
    delegate.picks.clear();
    // 30, 45 and 46 divided by 14 give 2, 3 and 3. The second move stays on the same letter and is
    // reported again, while the release adds nothing.
    QTest::mousePress(index, Qt::LeftButton, {}, QPoint(5, 30));
    QTest::mouseMove(index, QPoint(5, 45));
    QTest::mouseMove(index, QPoint(5, 46));
    QTest::mouseRelease(index, Qt::LeftButton, {}, QPoint(5, 46));
    QList<int> picked;
    for (const auto& pick : std::as_const(delegate.picks))
        picked << pick.first;
    EXPECT_EQ(picked, (QList<int> {2, 3, 3}));
}

TEST_F(LetterIndex, NoLettersOrNoRowHeightPickNothing)
{
    setLetters({});
    EXPECT_EQ(index->height(), 0);
    EXPECT_EQ(pickedAt({0, 5, -3}), QList<int>());

    // With a row height of 0 no position can be turned into a letter, so touches are ignored even
    // though there are letters.
    index->setLetterHeight(0);
    setLetters({"A", "B"});
    EXPECT_EQ(pickedAt({0, 5, 100}), QList<int>());
}
