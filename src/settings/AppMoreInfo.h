#pragma once

#include <QList>
#include <QString>

namespace platform {
class UserDefaults;
}

// One app of the more-apps page.
struct AppMoreInfo
{
    QString appIconStr;  // image resource
    QString appNameStr;
    QString appTipStr;   // one-line tagline
    QString appPriceStr; // text of the price button
    QString linkStr;     // the app's store page

    // The configured list, in its order; each store page is a setting.
    static QList<AppMoreInfo> configured(const platform::UserDefaults& defaults);
};
