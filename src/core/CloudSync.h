#pragma once

#include <memory>

class QString;
class QUrl;

namespace platform {
class ManagedObject;
}

// What the rest of the app asks of the cloud-sync keeper; the sync
// subsystem implements it and the app wires it in.
class CloudSync
{
public:
    virtual ~CloudSync() = default;

    // Pushes the row, or every synced row for none, when an account is linked.
    virtual void dropbox_LocalChangeToServer(const std::shared_ptr<platform::ManagedObject>& row) = 0;
    virtual bool isLinked() const = 0;
    // Unlinks a linked account; nothing when none is linked.
    virtual void unlink() = 0;
    virtual void startSync() = 0;
    // An opened URL that may complete a link.
    virtual void dropbox_handleOpenURL(const QUrl& url) = 0;
    // Erase-all: the datastore is dropped as an unlink drops it.
    virtual void dropDatastore() = 0;
    // Secrets kept under the master password move to the new one.
    virtual void masterPasswordChanged(const QString& oldPassword, const QString& newPassword) = 0;
};
