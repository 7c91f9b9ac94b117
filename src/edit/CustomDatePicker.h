#pragma once

#include "edit/DateWheelRules.h"

#include <QDate>
#include <QLocale>
#include <QWidget>

#include <optional>

class DoGetCustomDate;
class PickerWheel;

// A date picker of three endless wheels, month, day and year, that seem to
// turn without end both ways: after each turn a wheel is set back near its
// middle. Each turn tells the delegate the date turned to (formed leniently:
// day 31 of a 30-day month is the first of the next) and sends valueChanged.
// Optional limits dim the rows that lead outside them and snap a turn past
// them back.
class CustomDatePicker : public QWidget
{
    Q_OBJECT

public:
    explicit CustomDatePicker(QWidget* parent = nullptr);

    QDate date() const;
    void setDate(const QDate& date, bool animated = false);
    std::optional<QDate> minimumDate() const { return m_minimumDate; }
    void setMinimumDate(std::optional<QDate> date);
    std::optional<QDate> maximumDate() const { return m_maximumDate; }
    void setMaximumDate(std::optional<QDate> date);
    void setLocale(const QLocale& locale);
    DoGetCustomDate* delegate() const { return m_delegate; }
    void setDelegate(DoGetCustomDate* delegate) { m_delegate = delegate; }

    // The wheel of component 0 (month), 1 (day) or 2 (year).
    PickerWheel* wheel(int component) const { return m_wheels[component]; }
    DateWheelRules::Unit unitOf(int component) const;
    // What the wheel view reports when the user turned wheel component to row.
    void didSelectRow(int component, int row);

    QSize sizeHint() const override { return {320, 216}; }

signals:
    void valueChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateComponents();
    void setIndexForComponentIndex(int component);
    int valueOf(DateWheelRules::Unit unit) const;
    void setValue(DateWheelRules::Unit unit, int value);
    bool rowEnabled(int component, int row) const;
    void layoutWheels();

    PickerWheel* m_wheels[3];
    QLocale m_locale;
    int m_year = 1;
    int m_month = 1;
    int m_day = 1;
    std::optional<QDate> m_minimumDate;
    std::optional<QDate> m_maximumDate;
    DoGetCustomDate* m_delegate = nullptr;
};
