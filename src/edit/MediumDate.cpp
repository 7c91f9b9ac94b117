/*
 * Turns a day into the locale's medium date text and back through ICU. Both directions build their
 * format in the same way, in UTC, so the computer's time zone cannot shift the day. Failures come
 * back as a null string or as none.
 */
#include "edit/MediumDate.h"

#include <QLocale>

#include <unicode/udat.h>
#include <unicode/ustring.h>

#include <memory>

namespace MediumDate {

namespace {

struct FormatCloser
{
    void operator()(UDateFormat* format) const { udat_close(format); }
};
using Format = std::unique_ptr<UDateFormat, FormatCloser>;

// A medium date format of the user's locale in UTC, so a day maps to one
// instant and back.
Format mediumFormat()
{
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray locale = QLocale().name().toLatin1();
    const UChar utc[] = {'U', 'T', 'C'};
    // The zone text has no terminating zero, so its length 3 is passed along.
    Format format(udat_open(UDAT_NONE, UDAT_MEDIUM, locale.constData(), utc, 3, nullptr, 0, &status));
    if (U_FAILURE(status))
        return nullptr;
    return format;
}

} // namespace

QString text(const QDate& date)
{
    Format format = mediumFormat();
    if (!format || !date.isValid())
        return QString();
    // Noon UTC lies well inside the day that the UTC format prints.
    const UDate when = UDate(QDateTime(date, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    // A text too long for the buffer is reported as a failure status, not cut short.
    const int32_t length = udat_format(format.get(), when, buffer, 128, nullptr, &status);
    if (U_FAILURE(status))
        return QString();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), length);
}

std::optional<QDate> parse(const QString& text)
{
    Format format = mediumFormat();
    if (!format || text.isEmpty())
        return std::nullopt;
    // Strict parsing refuses a day such as February 30, which lenient parsing would roll into
    // March.
    udat_setLenient(format.get(), false);
    UErrorCode status = U_ZERO_ERROR;
    int32_t position = 0;
    const UDate when = udat_parse(format.get(), reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()),
                                  &position, &status);
    // The whole text has to be used up: "Jan 5, 2015 x" is refused even though its start is a
    // date.
    if (U_FAILURE(status) || position != text.size())
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(when), Qt::UTC).date();
}

} // namespace MediumDate
