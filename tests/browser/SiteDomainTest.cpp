// Which addresses the fills take for one site, by the public-suffix list,
// and when a pick asks before it fills.
#include "browser/FillSiteCheck.h"
#include "browser/SiteDomain.h"

#include <QUrl>

#include <gtest/gtest.h>

TEST(SiteDomain, HostsOfOneRegistrableDomainAreOneSite)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool sameSite;
    };
    const Case cases[] = {
        {"https://bank.example/login", "https://www.bank.example/", true},
        {"https://login.bank.co.uk/", "https://www.bank.co.uk/x", true},
        {"https://WWW.Bank.COM/", "http://bank.com:8080/", true},
        {"https://bank.co.uk/", "https://other.co.uk/", false},
        {"https://bank.com/", "https://bank.com.evil.net/", false},
        // Private suffixes: every user's subdomain is a site of its own.
        {"https://ann.github.io/", "https://bob.github.io/", false},
        {"https://co.uk/", "https://www.co.uk/", false},
        {"https://www.bücher.de/", "https://xn--bcher-kva.de/", true},
        {"http://127.0.0.1:8080/", "http://127.0.0.1/", true},
        {"http://127.0.0.1/", "http://127.0.0.2/", false},
        {"http://10.0.0.1/", "http://20.0.0.1/", false},
        {"http://[::1]/", "http://[::2]/", false},
        {"http://bank.localhost/", "http://www.bank.localhost/", true},
        {"http://bank.localhost/", "http://other.localhost/", false},
    };
    for (const Case& c : cases) {
        // Read as UTF-8 because of the "bücher" row; Latin-1 would turn its umlaut into two other
        // characters, and the host would no longer match its xn-- form.
        const QString a = SiteDomain::of(QUrl(QString::fromUtf8(c.a)));
        const QString b = SiteDomain::of(QUrl(QString::fromUtf8(c.b)));
        // Two empty results would compare equal, so without this check a row expecting one site
        // could pass with no site found at all.
        EXPECT_FALSE(a.isEmpty()) << c.a;
        EXPECT_EQ(a == b, c.sameSite) << c.a << " " << a.toStdString() << " / " << c.b << " " << b.toStdString();
    }
}

TEST(SiteDomain, AnAddressWithoutAHostBelongsToNoSite)
{
    for (const char* address : {"about:blank", "file:///tmp/page.html", "data:text/html,x", ""})
        EXPECT_TRUE(SiteDomain::of(QUrl(QString::fromLatin1(address))).isEmpty()) << address;
}

TEST(FillSiteCheck, APickAsksOnlyWhenThePageIsOfNoSiteOfTheItem)
{
    struct Case
    {
        FillMode mode;
        QStringList itemSites;
        const char* page;
        std::optional<QString> question;
    };
    // std::nullopt means the fill goes ahead unasked. Otherwise the question names the page by its
    // site, by the whole address if it has no site, or as "this page" if the address is empty.
    const Case cases[] = {
        {FillMode::Login, {"bank.example"}, "https://www.bank.example/in", std::nullopt},
        {FillMode::Login, {"old.example", "bank.example"}, "https://bank.example/", std::nullopt},
        {FillMode::Card, {}, "https://other.example/", std::nullopt}, // an item without an address
        {FillMode::Login, {"bank.example"}, "https://login.other.example/",
         "Fill the login for bank.example into other.example?"},
        {FillMode::Card, {"shop.example"}, "http://10.0.0.1/pay", "Fill the card for shop.example into 10.0.0.1?"},
        {FillMode::Login, {"bank.example"}, "file:///tmp/bank.html",
         "Fill the login for bank.example into file:///tmp/bank.html?"},
        {FillMode::Login, {"bank.example"}, "", "Fill the login for bank.example into this page?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillSiteCheck::question(c.mode, c.itemSites, QUrl(QString::fromLatin1(c.page))), c.question) << c.page;
}
