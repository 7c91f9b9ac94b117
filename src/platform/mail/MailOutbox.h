#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Message files waiting for the mail program: a folder below the app's
// temporary folder that only this user can enter, holding files only this
// user can read (a mail may carry an item's values). Each write first clears
// files left there for more than a day, long after the mail program has read
// them.
class MailOutbox
{
public:
    static QString folder();
    // Writes a new .eml file and returns its path; on failure returns a null
    // text, leaves no partial file and says why in error.
    static QString write(const QByteArray& mime, QString* error);
};

} // namespace platform
