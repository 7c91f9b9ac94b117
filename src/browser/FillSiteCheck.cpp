/*
 * Works out which sites an item belongs to and whether filling it into a page needs a question
 * first. Addresses and page are both reduced by SiteDomain::of, so the comparison is between sites
 * and not full addresses.
 */
#include "browser/FillSiteCheck.h"

#include "browser/BrowserRules.h"
#include "browser/SiteDomain.h"
#include "core/Sarvex.h"
#include "core/model/FieldTypes.h"
#include "core/model/Logproperty.h"

namespace {

QString siteOfText(const QString& text)
{
    // Text that yields no address becomes an empty URL instead of an error.
    return SiteDomain::of(BrowserRules::addressFromText(text.trimmed()).value_or(QUrl()));
}

// How the question names the page's site.
QString pageSite(const QUrl& page)
{
    const QString site = SiteDomain::of(page);
    if (!site.isEmpty())
        return site;
    return page.isEmpty() ? QStringLiteral("this page") : page.toString();
}

} // namespace

namespace FillSiteCheck {

QStringList itemSites(const LogpropertyList& fields, const QString& password)
{
    QStringList sites;
    for (const auto& field : fields) {
        if (field->fieldType() != kUrlField)
            continue;
        const QString site = siteOfText(Sarvex::decrypt(field->propertyValue(), password).value_or(QString()));
        // Duplicates are dropped but field order is kept, since question names the first site.
        if (!site.isEmpty() && !sites.contains(site))
            sites << site;
    }
    return sites;
}

std::optional<QString> question(FillMode mode, const QStringList& itemSites, const QUrl& page)
{
    // For an item with sites A and B, a page on B needs no question, while a page on C asks about
    // A.
    if (itemSites.isEmpty() || itemSites.contains(SiteDomain::of(page)))
        return std::nullopt;
    return QStringLiteral("Fill the %1 for %2 into %3?").arg(fillModeName(mode), itemSites.first(), pageSite(page));
}

} // namespace FillSiteCheck
