#pragma once

#include "browser/FillValues.h"

#include <QStringList>
#include <QUrl>

#include <optional>

// Whether an item picked for the page shown goes in without a word: an item
// with web addresses fills a page of one of their sites (libpsl's
// registrable domains) at once, and asks first for a page of another site;
// an item without an address (a card, a contact) fills any page.
namespace FillSiteCheck {

// The sites of the item's web address fields, an address without a scheme
// read as http.
QStringList itemSites(const LogpropertyList& fields, const QString& password);
// The question to ask before filling into page, naming both sites; none
// when the fill needs no question.
std::optional<QString> question(FillMode mode, const QStringList& itemSites, const QUrl& page);

} // namespace FillSiteCheck
