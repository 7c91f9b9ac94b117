#pragma once

#include <QString>

class QUrl;

// The site a page belongs to: the registrable domain of its host by the
// public-suffix list (libpsl), so "www.bank.co.uk" and "login.bank.co.uk"
// are one site and "bank.co.uk" and "other.co.uk" two. An IP address, or a
// host that is itself a public suffix, is a site of its own.
class SiteDomain
{
public:
    // The site of the address's host; empty for an address without a host.
    static QString of(const QUrl& address);
};
