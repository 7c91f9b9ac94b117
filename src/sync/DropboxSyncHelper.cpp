#include "sync/DropboxSyncHelper.h"

#include "sync/DropboxAccount.h"


std::shared_ptr<DropboxAccount> DropboxSyncHelper::dropbox_account() const
{
    // Linking comes with the record-store client; until then there is none.
    return nullptr;
}

bool DropboxSyncHelper::isLinked() const
{
    const auto account = dropbox_account();
    return account && account->isLinked();
}

void DropboxSyncHelper::startSync()
{
    m_isNeedFlashAll = true;
}

void DropboxSyncHelper::linkDropbox(bool link, QObject* /*observer*/)
{
    if (!link && isLinked())
        dropbox_account()->unlink();
}

void DropboxSyncHelper::dropbox_handleOpenURL(const QUrl& /*url*/)
{
    // No client is attached to take the URL as its link callback.
}

void DropboxSyncHelper::dropbox_LocalChangeToServer(const std::shared_ptr<platform::ManagedObject>& /*row*/)
{
    // Without a linked account a push does nothing, and none can be linked yet.
}
