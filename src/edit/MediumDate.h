#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates as date fields hold them: the medium date style of the user's locale
// without a time ("Jan 5, 2015" in US English).
namespace MediumDate {

QString text(const QDate& date);
// The date a text in that style names; none when it names none.
std::optional<QDate> parse(const QString& text);

} // namespace MediumDate
