#pragma once

#include <memory>

class CloudSync;
class QString;
class QUrl;
class Session;

namespace platform {
class ManagedObject;
}

// The app's side of the cloud sync: the keeper, once the app has set one,
// and the once-per-process start after the first unlock. Without a keeper
// every call does nothing.
class CloudLink
{
public:
    explicit CloudLink(Session& session);

    CloudSync* keeper() const { return m_keeper; }
    void setKeeper(CloudSync* keeper) { m_keeper = keeper; }

    // After a screen saved a change: the row, or none for a full pass.
    void dropbox_LocalChangeToServer(const std::shared_ptr<platform::ManagedObject>& row);
    bool isLinkDropbox() const;
    void dropBoxUnLink();
    // Starts the sync the first time after launch; later calls do nothing.
    void setDropboxAutoSyncStart();
    void dropbox_handleOpenURL(const QUrl& url);
    void dropDatastore();
    void masterPasswordChanged(const QString& oldPassword, const QString& newPassword);

private:
    Session& m_session;
    CloudSync* m_keeper = nullptr;
};
