#pragma once

#include "platform/app/Paths.h"
#include "platform/app/UserDefaults.h"
#include "platform/mail/MailProgram.h"

#include "TempDocuments.h"

#include <QStringList>
#include <gtest/gtest.h>

// A data folder of its own, so a fresh outbox and settings, and a launcher
// that writes down the files handed over instead of starting a program.
class MailFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::Paths::setDataFolder(folder.path());
        platform::MailProgram::setLauncher([this](const QString& path) {
            launched << path;
            return launcherStarts;
        });
    }
    void TearDown() override
    {
        platform::MailProgram::setLauncher({});
        platform::UserDefaults::standard().removeObjectForKey("MailCanSend");
        platform::Paths::setDataFolder({});
    }

    TempDocuments folder;
    QStringList launched;
    bool launcherStarts = true;
};
