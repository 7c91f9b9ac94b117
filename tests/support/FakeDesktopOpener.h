#pragma once

// The desktop's opener, xdg-open, as a script in a bin folder of its own.
// While the object lives that folder is the whole PATH, so no program of the
// machine answers in its place. The script notes what it was asked to open,
// then runs the lines it was installed with.
#include "ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class FakeDesktopOpener
{
public:
    FakeDesktopOpener()
    {
        QDir().mkpath(bin());
        m_environment.set("PATH", bin().toUtf8());
    }
    FakeDesktopOpener(const FakeDesktopOpener&) = delete;
    FakeDesktopOpener& operator=(const FakeDesktopOpener&) = delete;

    // An xdg-open that notes its argument, then runs lines.
    void install(const QString& lines)
    {
        installProgram("xdg-open", QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(askedNote(), lines));
    }

    // No xdg-open at all.
    void remove() { QFile::remove(bin() + "/xdg-open"); }

    // Another program of the desktop, beside the opener.
    void installProgram(const QString& name, const QString& script)
    {
        ASSERT_TRUE(m_folder.isValid());
        QFile file(bin() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What the opener was last asked to open; empty before it was asked.
    QString asked() const
    {
        QFile note(askedNote());
        return note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()) : QString();
    }

private:
    QString bin() const { return m_folder.filePath("bin"); }
    QString askedNote() const { return m_folder.filePath("asked"); }

    QTemporaryDir m_folder{QDir::tempPath() + "/velkin-opener-XXXXXX"};
    ScopedEnvironment m_environment;
};
