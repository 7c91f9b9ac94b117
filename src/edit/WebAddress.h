#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// A shown value read as a web address for "Open" and "Open in safari": a text
// without a scheme, or "host:port/path", gets "http://" in front; only http
// and https addresses with a host pass, so a value never runs a script or
// opens a local file.
std::optional<QUrl> webAddress(const QString& text);
