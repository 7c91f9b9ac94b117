/*
 * Builds the list from a fixed table, handing the setting name and built-in link of each row to
 * AboutLinks, which yields the address to use.
 */
#include "settings/AppMoreInfo.h"

#include "shared/AboutLinks.h"

QList<AppMoreInfo> AppMoreInfo::configured(const platform::UserDefaults& defaults)
{
    const AboutLinks links(defaults);
    // A further app needs only a row here. The texts go through fromLatin1(), so a character
    // outside Latin-1 would come out garbled.
    const struct
    {
        const char* icon;
        const char* name;
        const char* tip;
        const char* linkSetting;
        const char* link;
    } apps[] = {
        {"more_app_notes.svg", "Velkin Notes", "Private notes, locked", "MoreAppNotesURL",
         "https://itunes.apple.com/app/id612845002"},
        {"more_app_photos.svg", "Velkin Photos", "A locked photo album", "MoreAppPhotosURL",
         "https://itunes.apple.com/app/id612845003"},
        {"more_app_cards.svg", "Velkin Cards", "Loyalty cards at hand", "MoreAppCardsURL",
         "https://itunes.apple.com/app/id612845004"},
    };
    QList<AppMoreInfo> list;
    // Table order becomes list order, and the price text is the same for each app.
    for (const auto& app : apps)
        list.append({QString::fromLatin1(app.icon), QString::fromLatin1(app.name), QString::fromLatin1(app.tip),
                     QStringLiteral("Free"), links.configured(QString::fromLatin1(app.linkSetting), app.link).toString()});
    return list;
}
