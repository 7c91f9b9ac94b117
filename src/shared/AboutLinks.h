#pragma once

#include <QString>
#include <QUrl>

namespace platform {
class UserDefaults;
}

// The outside addresses the settings pages, the rating prompt and the
// picture tour use. Each is a setting in the app's defaults; an absent or
// empty one takes its built-in value.
class AboutLinks
{
public:
    static const QString AppStoreIdSetting;       // the app's store identifier
    static const QString LookupServiceSetting;    // the store's lookup service, path "/lookup"
    static const QString StorePageSetting;        // the app's page in the store
    static const QString ReachabilityPageSetting; // the page the network check asks for
    static const QString SupportAddressSetting;   // where the feedback mail goes

    explicit AboutLinks(const platform::UserDefaults& defaults);

    int appleId() const;
    QUrl lookupService() const;
    QUrl storePage() const;
    QUrl reachabilityPage() const;
    QString supportAddress() const;
    // A link from the app's configuration (the more-apps list) under its setting.
    QUrl configured(const QString& setting, const char* builtIn) const;

    // Only web addresses leave the app from these pages: an address taken
    // from a configuration or a reply that names another scheme opens nothing.
    static bool isWebAddress(const QUrl& url);

private:
    QString text(const QString& setting, const char* builtIn) const;

    const platform::UserDefaults& m_defaults;
};
