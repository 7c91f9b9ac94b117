#pragma once

#include <QString>

namespace platform {

// The general pasteboard: the system clipboard as plain text.
class Pasteboard
{
public:
    static void setString(const QString& text);
    // A null text when the clipboard holds no text.
    static QString string();
    // Whether the clipboard still holds exactly this text, so a value the app
    // copied can be cleared without wiping what the user copied since.
    static bool holdsString(const QString& text);
    static void clear();
};

} // namespace platform
