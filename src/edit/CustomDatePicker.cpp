/*
 * Keeps a date as three separate numbers, m_year, m_month and m_day, and shows each on an endless
 * wheel. The wheels hold no date themselves: for each row they ask the row source, which takes the
 * value from DateWheelRules and the dimming from rowEnabled. A turn comes in through didSelectRow,
 * which stores the number, recentres the wheel, applies the limits, reloads all wheels and then
 * reports. setDate works the other way, from a date to the numbers and then to the rows.
 */
#include "edit/CustomDatePicker.h"

#include "edit/DoGetCustomDate.h"
#include "edit/PickerWheel.h"
#include "platform/app/Clock.h"

#include <QFontMetrics>

using DateWheelRules::Unit;

namespace {
// The position in this array is the component number, and the widths in layoutWheels follow the
// same order, so both must change together.
constexpr Unit kUnits[3] = {DateWheelRules::Month, DateWheelRules::Day, DateWheelRules::Year};
constexpr int kWheelMargin = 25;
}

CustomDatePicker::CustomDatePicker(QWidget* parent)
    : QWidget(parent)
{
    QFont font = this->font();
    font.setPixelSize(23);
    for (int component = 0; component < 3; ++component) {
        auto* wheel = new PickerWheel(this);
        wheel->setFont(font);
        wheel->setRowCount(DateWheelRules::kRows);
        wheel->setRowSource([this, component](int row) {
            const Unit unit = unitOf(component);
            const int value = DateWheelRules::valueOfRow(unit, row);
            const QString title = unit == DateWheelRules::Month ? m_locale.monthName(value, QLocale::LongFormat)
                                                                : QString::number(value);
            return PickerWheel::RowLook{title, rowEnabled(component, row)};
        });
        if (kUnits[component] == DateWheelRules::Month)
            wheel->setAlignment(Qt::AlignLeft);
        connect(wheel, &PickerWheel::rowSelected, this, [this, component](int row) { didSelectRow(component, row); });
        m_wheels[component] = wheel;
    }
    // The size comes before setLocale, whose layout centres the wheels within width(); all three
    // wheels must exist by then as well.
    resize(sizeHint());
    setLocale(QLocale());
    setDate(platform::Clock::now().toLocalTime().date());
}

DateWheelRules::Unit CustomDatePicker::unitOf(int component) const
{
    return kUnits[component];
}

// The numbers may name no real day: with the wheels at 31 April this gives 1 May, while the wheels
// go on showing 31 and April.
QDate CustomDatePicker::date() const
{
    return DateWheelRules::lenientDate(m_year, m_month, m_day);
}

void CustomDatePicker::setDate(const QDate& date, bool)
{
    if (!date.isValid())
        return;
    m_year = date.year();
    m_month = date.month();
    m_day = date.day();
    for (int component = 0; component < 3; ++component)
        setIndexForComponentIndex(component);
}

void CustomDatePicker::setMinimumDate(std::optional<QDate> date)
{
    m_minimumDate = date;
    updateComponents();
}

void CustomDatePicker::setMaximumDate(std::optional<QDate> date)
{
    m_maximumDate = date;
    updateComponents();
}

void CustomDatePicker::setLocale(const QLocale& locale)
{
    m_locale = locale;
    updateComponents();
}

// Month names differ in width between locales, so the wheels are measured again before they are
// recentred.
void CustomDatePicker::updateComponents()
{
    layoutWheels();
    for (int component = 0; component < 3; ++component)
        setIndexForComponentIndex(component);
}

int CustomDatePicker::valueOf(Unit unit) const
{
    return unit == DateWheelRules::Year ? m_year : unit == DateWheelRules::Month ? m_month : m_day;
}

void CustomDatePicker::setValue(Unit unit, int value)
{
    (unit == DateWheelRules::Year ? m_year : unit == DateWheelRules::Month ? m_month : m_day) = value;
}

void CustomDatePicker::setIndexForComponentIndex(int component)
{
    const Unit unit = unitOf(component);
    m_wheels[component]->selectRow(DateWheelRules::centreRow(unit, valueOf(unit)));
}

// Tries the row's value together with what the other two wheels show. With a maximum of 15 March
// and the wheels at 20 February, the March row forms 20 March and is dimmed. The limits themselves
// are allowed.
bool CustomDatePicker::rowEnabled(int component, int row) const
{
    if (!m_minimumDate && !m_maximumDate)
        return true;
    int year = m_year, month = m_month, day = m_day;
    const Unit unit = unitOf(component);
    const int value = DateWheelRules::valueOfRow(unit, row);
    (unit == DateWheelRules::Year ? year : unit == DateWheelRules::Month ? month : day) = value;
    const QDate candidate = DateWheelRules::lenientDate(year, month, day);
    return !(m_minimumDate && *m_minimumDate > candidate) && !(m_maximumDate && *m_maximumDate < candidate);
}

void CustomDatePicker::didSelectRow(int component, int row)
{
    const Unit unit = unitOf(component);
    setValue(unit, DateWheelRules::valueOfRow(unit, row));
    setIndexForComponentIndex(component);
    // Holds the date as turned to, before any snapping. With a maximum of 15 March, a turn to 20
    // March puts the wheels back to the 15th, yet the delegate hears the 20th.
    const QDate turned = date();
    if (m_minimumDate && turned < *m_minimumDate)
        setDate(*m_minimumDate, true);
    else if (m_maximumDate && turned > *m_maximumDate)
        setDate(*m_maximumDate, true);
    // One turn can change which rows of the other wheels lie within the limits, so all three are
    // reloaded.
    for (PickerWheel* wheel : m_wheels)
        wheel->reload();
    if (m_delegate)
        m_delegate->doGetCustomDate(turned);
    emit valueChanged();
}

void CustomDatePicker::resizeEvent(QResizeEvent*)
{
    layoutWheels();
}

void CustomDatePicker::layoutWheels()
{
    const QFontMetrics metrics(m_wheels[0]->font());
    int monthWidth = 0;
    for (int month = 1; month <= 12; ++month)
        monthWidth = std::max(monthWidth, metrics.horizontalAdvance(m_locale.monthName(month)));
    const int widths[3] = {monthWidth + kWheelMargin, metrics.horizontalAdvance("00") + kWheelMargin,
                           metrics.horizontalAdvance("0000") + kWheelMargin};
    const int total = widths[0] + widths[1] + widths[2];
    // In a widget narrower than the wheels the row starts at the left edge instead of at a
    // negative x.
    int x = std::max(0, (width() - total) / 2);
    for (int component = 0; component < 3; ++component) {
        m_wheels[component]->setGeometry(x, 0, widths[component], height());
        x += widths[component];
    }
}
