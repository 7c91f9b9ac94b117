#pragma once

#include "core/CloudSync.h"
#include "core/model/SyncRecord.h"

#include <QStringList>
#include <QUrl>

// A cloud-sync keeper that records the pushes screens ask for: the uuid of
// the pushed row, or "all" for a full push.
class RecordingCloud : public CloudSync
{
public:
    void dropbox_LocalChangeToServer(const std::shared_ptr<platform::ManagedObject>& row) override
    {
        auto record = std::dynamic_pointer_cast<SyncRecord>(row);
        pushes << (row ? (record ? record->uuid() : QStringLiteral("row")) : QStringLiteral("all"));
    }
    bool isLinked() const override { return false; }
    void unlink() override {}
    void startSync() override {}
    void dropbox_handleOpenURL(const QUrl&) override {}
    void dropDatastore() override {}
    void masterPasswordChanged(const QString&, const QString&) override {}

    QStringList pushes;
};
