#pragma once

#include <QDate>

// Hears every turn of a date picker's wheels, with the date turned to.
class DoGetCustomDate
{
public:
    virtual ~DoGetCustomDate() = default;

    virtual void doGetCustomDate(const QDate& date) = 0;
};
