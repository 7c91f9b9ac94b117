#pragma once

#include <QString>

#include <functional>

// Random passwords for password fields. Characters come from a pool of the
// lower-case letters, then the capitals, the digits and the symbols
// "~!@#$%^&*()_-=+[{]};:,<.>/?'|" as asked, each drawn uniformly from the
// operating system's cryptographic random source.
class PasswordGenerator
{
public:
    // A uniform number in [0, bound); the default draws from the system's
    // random source without modulo bias. Tests may set their own.
    using Draw = std::function<quint32(quint32 bound)>;

    static QString pool(bool digital, bool symbol, bool isCapital);

    // Without repeats no character occurs twice, and the length is at most
    // the pool's size; a length below 1 gives "".
    static QString doGetPassFirst_lettle(int lettle, bool digital, bool symbol, bool isRepeat, bool isCapital);
    static QString generate(int length, const QString& pool, bool isRepeat, const Draw& draw);

    // The length the slider's value (0 to 1) stands for: 4 to 25.
    static int lengthForSlider(float value);

    static quint32 systemDraw(quint32 bound);
};
