/*
 * Supplies outside addresses by looking up a setting in the app's defaults and falling back to a
 * built-in text. The typed getters and configured all go through text() and differ only in how
 * they convert its result. None of them checks the scheme; that is left to callers, through
 * isWebAddress.
 */
#include "shared/AboutLinks.h"

#include "platform/app/UserDefaults.h"

const QString AboutLinks::AppStoreIdSetting = QStringLiteral("AppStoreId");
const QString AboutLinks::LookupServiceSetting = QStringLiteral("AppStoreLookupURL");
const QString AboutLinks::StorePageSetting = QStringLiteral("AppStorePageURL");
const QString AboutLinks::ReachabilityPageSetting = QStringLiteral("ReachabilityPageURL");
const QString AboutLinks::SupportAddressSetting = QStringLiteral("SupportMailAddress");

// Holds a reference, so defaults must outlive this object. Values are read at each call, so a
// changed setting counts from the next call on.
AboutLinks::AboutLinks(const platform::UserDefaults& defaults)
    : m_defaults(defaults)
{
}

QString AboutLinks::text(const QString& setting, const char* builtIn) const
{
    const QString configured = m_defaults.stringForKey(setting);
    return configured.isEmpty() ? QString::fromLatin1(builtIn) : configured;
}

int AboutLinks::appleId() const
{
    bool ok = false;
    // A configured text that is not a whole number, such as "12a", or is too large for an int
    // gives -1, not the built-in identifier.
    const int id = text(AppStoreIdSetting, "612845001").toInt(&ok);
    return ok ? id : -1;
}

QUrl AboutLinks::lookupService() const
{
    return QUrl(text(LookupServiceSetting, "https://itunes.apple.com/lookup"));
}

QUrl AboutLinks::storePage() const
{
    return QUrl(text(StorePageSetting, "https://itunes.apple.com/app/id612845001"));
}

QUrl AboutLinks::reachabilityPage() const
{
    return QUrl(text(ReachabilityPageSetting, "https://www.apple.com/"));
}

QString AboutLinks::supportAddress() const
{
    return text(SupportAddressSetting, "support@velkin.app");
}

QUrl AboutLinks::configured(const QString& setting, const char* builtIn) const
{
    return QUrl(text(setting, builtIn));
}

bool AboutLinks::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // The host is tested separately because "http:page" has an accepted scheme but names no host.
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
