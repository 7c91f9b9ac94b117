/*
 * Reads and writes the system clipboard through the application's QClipboard as plain text,
 * keeping no copy of its own.
 */
#include "platform/ui/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

void Pasteboard::setString(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString Pasteboard::string()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return QString();
    return data->text();
}

bool Pasteboard::holdsString(const QString& text)
{
    const QString held = string();
    // A clipboard without text matches nothing, not even an empty text.
    return !held.isNull() && held == text;
}

void Pasteboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

} // namespace platform
