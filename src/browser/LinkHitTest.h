#pragma once

#include <QString>

// The long-press hit test of the browser: the hit-test script file
// "JSTools" of the bundle "Orvenet" defines page functions that name the
// elements at a point and give the link and image addresses there; this
// reads the file, asks those functions and picks the address to offer.
class LinkHitTest
{
public:
    // Where the hit-test script file lives.
    static QString defaultScriptPath() { return QStringLiteral(":/Orvenet.bundle/JSTools.js"); }

    // The script file's text; empty when it is missing.
    static QString scriptText(const QString& path);
    // A script that defines the functions (scriptText) and gives the three
    // answers for the page point as one JSON array.
    static QString queryScript(const QString& scriptText, int x, int y);
    // The address to offer from the answer of queryScript: the link's when
    // the point is inside a link, else the image's when it is on an image,
    // else none (empty).
    static QString addressToHandle(const QString& answer);
};
