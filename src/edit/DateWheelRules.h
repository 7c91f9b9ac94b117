#pragma once

#include <QDate>

// The arithmetic of the looping date wheels: every wheel has 32767 rows; a
// row shows location + (row mod length) of its unit's range, so months and
// days repeat down the wheel while the years run from 1 without repeating.
// A wheel sits near its middle so that it can turn either way.
namespace DateWheelRules {

constexpr int kRows = 32767;

// Unit codes; the wheels are always month, day, year.
enum Unit { Year = 1, Month = 2, Day = 3 };

struct Range
{
    int location;
    int length;
};

Range range(Unit unit);
int valueOfRow(Unit unit, int row);
// The row showing value in the run of rows that starts at the largest
// multiple of the range's length not above 16383.
int centreRow(Unit unit, int value);
// The date the three numbers form, leniently: a day past the month's end
// carries into the next month (31 April is 1 May).
QDate lenientDate(int year, int month, int day);

} // namespace DateWheelRules
