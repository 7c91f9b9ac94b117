#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The file name a browser sent with an upload, reduced to a plain name that
// stays inside the folder it is stored in.
class UploadName
{
public:
    // The text after the last "/" or "\" (browsers on Windows may send the
    // whole path); empty when that is empty, ".", "..", or holds NUL.
    static QString reduced(const QByteArray& sent);
};

} // namespace platform
