#pragma once

#include <QString>
#include <QUrl>

// Whether an address as typed needs "http://" in front: it has no scheme, or
// what reads as its scheme is a host followed by a port number
// ("bank.example:8080/login"). url is text read as a URL.
bool addressLacksScheme(const QUrl& url, const QString& text);
