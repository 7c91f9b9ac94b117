// The password generator's rules and the looping date wheels.
#include "edit/CustomDatePicker.h"
#include "edit/DateWheelRules.h"
#include "edit/DoGetCustomDate.h"
#include "edit/PasswordGenerator.h"
#include "edit/PickerWheel.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// One choice of character classes and the pool size it must give. Lower-case letters have no flag
// because they are in every pool.
struct PoolCase
{
    bool digits, symbols, capitals;
    int size;
};

// Holds for an empty text too, so the caller checks the length separately.
bool allFrom(const QString& text, const QString& pool)
{
    for (QChar c : text)
        if (!pool.contains(c))
            return false;
    return true;
}

} // namespace

TEST(PasswordGenerator, DrawsOnlyFromTheClassesAskedFor)
{
    // The sizes add up from 26 lower-case letters, 10 digits, 29 symbols and 26 capitals: digits
    // and symbols give 26 + 10 + 29 = 65, all three classes give 91.
    const std::vector<PoolCase> cases{{false, false, false, 26}, {true, false, false, 36}, {false, false, true, 52},
                                      {false, true, false, 55}, {true, false, true, 62},  {true, true, false, 65},
                                      {false, true, true, 81},  {true, true, true, 91}};
    for (const PoolCase& c : cases) {
        const QString pool = PasswordGenerator::pool(c.digits, c.symbols, c.capitals);
        EXPECT_EQ(pool.size(), c.size);
        EXPECT_FALSE(pool.contains(' '));
        for (int i = 0; i < 20; ++i) {
            // The draw is random, so each choice is tried twenty times. The fourth argument allows
            // repeats and sits between symbols and capitals, unlike the argument order of pool().
            const QString password = PasswordGenerator::doGetPassFirst_lettle(25, c.digits, c.symbols, true, c.capitals);
            EXPECT_EQ(password.size(), 25);
            EXPECT_TRUE(allFrom(password, pool)) << password.toStdString();
        }
    }
}

TEST(PasswordGenerator, WithoutRepeatsNoCharacterComesTwiceAndTheLengthStaysPossible)
{
    // With every class off the pool has 26 letters, so length 26 is the limit case that must use
    // each letter exactly once.
    for (int length : {14, 25, 26}) {
        const QString password = PasswordGenerator::doGetPassFirst_lettle(length, false, false, false, false);
        EXPECT_EQ(password.size(), length);
        EXPECT_EQ(QSet<QChar>(password.begin(), password.end()).size(), length);
    }
    // More characters than the pool has: all of them once, and no endless redraw.
    const QString all = PasswordGenerator::doGetPassFirst_lettle(40, false, false, false, false);
    EXPECT_EQ(all.size(), 26);
    EXPECT_EQ(QSet<QChar>(all.begin(), all.end()).size(), 26);
    // A length of zero or less gives an empty password, whatever the flags.
    EXPECT_EQ(PasswordGenerator::doGetPassFirst_lettle(0, true, true, true, true), "");
    EXPECT_EQ(PasswordGenerator::doGetPassFirst_lettle(-3, true, true, true, true), "");
}

TEST(PasswordGenerator, TheSliderStandsForFourToTwentyFiveCharacters)
{
    // The expected lengths fit 4 + 21 * value with the fraction dropped: 0.5 gives 14.5 and so 14,
    // 0.99 gives 24.79 and so 24. Only the full 1.0 reaches 25.
    const std::vector<std::pair<float, int>> cases{{0.0f, 4}, {0.5f, 14}, {1.0f, 25}, {0.99f, 24}, {0.05f, 5}};
    for (const auto& [value, length] : cases)
        EXPECT_EQ(PasswordGenerator::lengthForSlider(value), length) << value;
}

TEST(PasswordGenerator, EveryCharacterOfThePoolIsEquallyLikely)
{
    // The system draw over a pool size that does not divide 2^32.
    const int bound = 91;
    std::vector<int> counts(bound, 0);
    const int draws = 91000;
    for (int i = 0; i < draws; ++i) {
        const quint32 value = PasswordGenerator::systemDraw(bound);
        // The value indexes counts on the next line, so one out of range has to end the test here.
        ASSERT_LT(value, quint32(bound));
        ++counts[value];
    }
    // Each value is expected 91000 / 91 = 1000 times with a standard deviation of about 31. The
    // bounds lie 180 away, nearly six deviations, so a fair draw practically never fails.
    for (int count : counts) {
        EXPECT_GT(count, 820);
        EXPECT_LT(count, 1180);
    }
}

TEST(DateWheels, RowsLoopForMonthsAndDaysAndRunForYears)
{
    using namespace DateWheelRules;
    // The looping wheels rest on the last multiple of their cycle at or below row 16383: 12 * 1365
    // = 16380 for months and 31 * 528 = 16368 for days. The value less one is added to it.
    EXPECT_EQ(centreRow(Month, 4), 3 + 16380);
    EXPECT_EQ(centreRow(Day, 1), 16368);
    EXPECT_EQ(centreRow(Year, 2024), 2023);
    // Row 16391 is December; row 16392 divides by 12 without remainder and so reads as January.
    EXPECT_EQ(valueOfRow(Month, centreRow(Month, 12) + 1), 1);
    EXPECT_EQ(valueOfRow(Day, centreRow(Day, 1) - 1), 31);
    EXPECT_EQ(valueOfRow(Year, 0), 1);
    EXPECT_EQ(valueOfRow(Year, kRows - 1), 32767);
    // Days past the end of the month run on into the next one: April has 30 days, so the 31st is 1
    // May.
    EXPECT_EQ(lenientDate(2024, 4, 31), QDate(2024, 5, 1));
    EXPECT_EQ(lenientDate(2023, 2, 30), QDate(2023, 3, 2));
}

// Keeps the dates the picker reports, in order, so a test can check both their values and how many
// came.
class RecordingDate : public DoGetCustomDate
{
public:
    void doGetCustomDate(const QDate& date) override { dates.push_back(date); }
    std::vector<QDate> dates;
};

// Turning a wheel one row, the way the wheel reports it.
void turn(CustomDatePicker& picker, int component, int steps)
{
    // Component 0 is the month, 1 the day and 2 the year; negative steps go back.
    picker.wheel(component)->turn(steps);
}

TEST(DateWheels, TurnsLoopAcrossMonthAndYearEndsAndSettleNearTheMiddle)
{
    CustomDatePicker picker;
    RecordingDate heard;
    picker.setDelegate(&heard);
    picker.setDate(QDate(2023, 12, 31));

    turn(picker, 1, 1); // day 31 -> 1
    EXPECT_EQ(picker.date(), QDate(2023, 12, 1));
    // The turn left the day wheel one row past a 31, but it settles on the central row for day 1,
    // so repeated turns don't creep towards the end of the rows.
    EXPECT_EQ(picker.wheel(1)->selectedRow(), DateWheelRules::centreRow(DateWheelRules::Day, 1));
    turn(picker, 0, 1); // December -> January, the year stays
    EXPECT_EQ(picker.date(), QDate(2023, 1, 1));
    turn(picker, 1, -1); // day 1 -> 31
    EXPECT_EQ(picker.date(), QDate(2023, 1, 31));
    turn(picker, 2, 1);
    EXPECT_EQ(picker.date(), QDate(2024, 1, 31));
    turn(picker, 0, 3); // 31 April: the first of May, the wheels keep 31
    EXPECT_EQ(heard.dates.back(), QDate(2024, 5, 1));
    EXPECT_EQ(DateWheelRules::valueOfRow(DateWheelRules::Day, picker.wheel(1)->selectedRow()), 31);
    // Five turns give five reports; setDate above was called with the delegate already set and
    // added none.
    EXPECT_EQ(heard.dates.size(), 5u);
}

TEST(DateWheels, ALimitSnapsATurnBack)
{
    CustomDatePicker picker;
    RecordingDate heard;
    picker.setDelegate(&heard);
    picker.setDate(QDate(2024, 3, 10));
    picker.setMinimumDate(QDate(2024, 3, 5));
    // Six days back from 10 March is 4 March, one day before the minimum. The report carries that
    // date, while the picker itself ends on the limit.
    turn(picker, 1, -6);
    EXPECT_EQ(heard.dates.back(), QDate(2024, 3, 4)) << "the delegate hears what was turned";
    EXPECT_EQ(picker.date(), QDate(2024, 3, 5));
}

// The month wheel names the months as a date does, which differs from the
// names standing alone in languages with genitive months.
TEST(DateWheels, MonthsReadAsInADate)
{
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // If both forms were the same in the locale data, the checks below couldn't tell which one the
    // wheel uses.
    ASSERT_NE(polish.monthName(1), polish.standaloneMonthName(1));
    CustomDatePicker picker;
    picker.setLocale(polish);
    picker.setDate(QDate(2024, 1, 5));
    PickerWheel* months = picker.wheel(0);
    EXPECT_EQ(months->rowTitle(months->selectedRow()), polish.monthName(1));
    EXPECT_EQ(months->rowTitle(months->selectedRow() + 2), polish.monthName(3));
}
