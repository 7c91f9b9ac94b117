#pragma once

#include "core/CloudSync.h"

#include <memory>

class DropboxAccount;
class QObject;

namespace platform {
class ManagedObject;
}

// Keeper of the link between the store and the user's account on the cloud
// record store. No record-store client is attached yet, so no account is
// ever linked: every push and unlink finds nothing to do, and starting the
// sync only marks the full pass as due.
class DropboxSyncHelper : public CloudSync
{
public:
    DropboxSyncHelper() = default;

    // The client's linked account, or none.
    std::shared_ptr<DropboxAccount> dropbox_account() const;
    // An account is there and reports itself linked.
    bool isLinked() const override;

    // A full pass is due at the next connected datastore event.
    bool isNeedFlashAll() const { return m_isNeedFlashAll; }

    // Once per process, after the first master-password unlock.
    void startSync() override;
    // With link false: unlinks a linked account. Linking from a sync screen
    // comes with the record-store client.
    void linkDropbox(bool link, QObject* observer);
    // Hands an opened URL to the client as a possible link callback; a URL
    // the client does not take changes nothing.
    void dropbox_handleOpenURL(const QUrl& url) override;
    // Pushes the row (or every synced row, for none) when an account is linked.
    void dropbox_LocalChangeToServer(const std::shared_ptr<platform::ManagedObject>& row) override;
    // linkDropbox(false) with no screen.
    void unlink() override { linkDropbox(false, nullptr); }

private:
    bool m_isNeedFlashAll = false;
};
