#pragma once

#include <QString>

// Whether held is text: a text that shares held's characters is held, and
// nothing needs comparing; otherwise the two compare, a null text apart from
// an empty one.
inline bool isSameText(const QString& held, const QString& text)
{
    if (held.isSharedWith(text) && held.constData() == text.constData() && held.size() == text.size())
        return true;
    return held == text && held.isNull() == text.isNull();
}
