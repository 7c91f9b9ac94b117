#pragma once

// The lock collaborators over a first-run store unlocked with a known master
// password, the usage events logged since, and a second look at the store
// file as saved.
#include "RecordingLockHost.h"
#include "ScreenParts.h"
#include "StoreFixture.h"
#include "lock/LockServices.h"
#include "core/model/Setting.h"
#include "core/model/TarnelModel.h"
#include "platform/app/Analytics.h"
#include "platform/app/Paths.h"
#include "platform/store/ManagedObjectContext.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << value.typeName() << ' ' << value.toString().left(80).toStdString();
}

// The store file opened afresh, as the next launch would see it.
struct SavedStore
{
    explicit SavedStore(const QString& path)
        : context(tarnelModel())
    {
        ok = context.open(path);
    }
    std::shared_ptr<Setting> setting() const
    {
        const auto rows = context.fetch<Setting>();
        return rows.empty() ? nullptr : rows.front();
    }
    platform::ManagedObjectContext context;
    bool ok = false;
};

class SecurityFixture : public ::testing::Test
{
protected:
    static constexpr const char* password = "correct horse";

    void SetUp() override
    {
        storeFixture = std::make_unique<StoreFixture>();
        parts = std::make_unique<ScreenParts>(storeFixture->core());
        app = std::make_unique<LockServices>(parts->context, host);
        Session& session = app->core().session();
        session.setAppSetting(app->core().seeding().App_FirstEnter_init(password, "old hint"));
        ASSERT_TRUE(session.appSetting());
        session.setTarnel(password);
        app->state().setHaveEntered(true);
    }

    void TearDown() override
    {
        platform::Analytics::flush();
        app.reset();
        parts.reset();
        storeFixture.reset();
        platform::Clock::setManual(false);
    }

    // Names of the usage events logged so far, oldest first.
    QStringList events() const
    {
        platform::Analytics::flush();
        QFile log(platform::Analytics::logFile());
        QStringList names;
        if (!log.open(QIODevice::ReadOnly))
            return names;
        for (const QByteArray& line : log.readAll().split('\n')) {
            const qsizetype space = line.indexOf(' ');
            if (space > 0)
                names << QString::fromUtf8(line.mid(space + 1));
        }
        return names;
    }

    // Events logged after the first `since` ones.
    QStringList eventsAfter(qsizetype since) const { return events().mid(since); }

    std::unique_ptr<SavedStore> saved() const
    {
        return std::make_unique<SavedStore>(app->core().store().storeFilePath());
    }

    std::unique_ptr<StoreFixture> storeFixture;
    std::unique_ptr<ScreenParts> parts;
    RecordingLockHost host;
    std::unique_ptr<LockServices> app;
};
