/*
 * Converts between wheel rows and calendar numbers by counting in whole lengths of a unit's range.
 */
#include "edit/DateWheelRules.h"

namespace DateWheelRules {

namespace {
constexpr int kMiddle = 16383;
// The calendar's widest year range, longer than the wheel.
constexpr int kYearLength = 140742;
} // namespace

Range range(Unit unit)
{
    switch (unit) {
    case Month:
        return {1, 12};
    case Day:
        return {1, 31};
    case Year:
        break;
    }
    return {1, kYearLength};
}

int valueOfRow(Unit unit, int row)
{
    const Range r = range(unit);
    return r.location + row % r.length;
}

int centreRow(Unit unit, int value)
{
    // April gives 3 + 12 * 1365 = 16383. The year range is longer than 16383, so its multiple is 0
    // and 2024 sits at row 2023.
    const Range r = range(unit);
    return (value - r.location) + r.length * (kMiddle / r.length);
}

QDate lenientDate(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.addDays(day - 1) : QDate();
}

} // namespace DateWheelRules
