// The keeper's link, observers, events and push.
#include "sync/DropboxSyncHelper.h"

#include "core/AppCore.h"
#include "platform/cloud/CloudServiceSettings.h"
#include "sync/DropboxSyncScreen.h"
#include "sync/LocalToServerPass.h"
#include "sync/MasterPasswordCredentials.h"
#include "sync/PassContext.h"
#include "sync/ServerToLocalPass.h"
#include "core/RestoreMark.h"

#include <QDir>
#include <QMetaObject>
#include <QtDebug>

using platform::CloudAccountManager;

namespace {

// Set by a restore or an import that replaced the store files.
// The keeper's own mark that a full pass merges every record; it outlives
// the launch whose repair clears "IsRestore".
const QString kMergeEveryRecord = QStringLiteral("SyncMergeEveryRecord");

} // namespace

DropboxSyncHelper::DropboxSyncHelper(AppCore& core, QObject* parent)
    : QObject(parent)
    , m_core(core)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(platform::CloudClientOptions().retryIntervalMs);
    // A retry takes the same path as a datastore event, so it starts no pass while the datastore
    // is missing or not connected.
    connect(&m_retry, &QTimer::timeout, this, &DropboxSyncHelper::datastoreChanged);
}

DropboxSyncHelper::~DropboxSyncHelper()
{
    dropStore();
    if (!m_accountManager)
        return;
    m_accountManager->removeObserver(this);
    // Another manager may have been made the shared one since; that one stays.
    if (CloudAccountManager::sharedManager() == m_accountManager)
        CloudAccountManager::setSharedManager(nullptr);
}

void DropboxSyncHelper::init(platform::CloudClientOptions options)
{
    if (m_accountManager)
        return;
    if (options.localFolder.isEmpty())
        options.localFolder = QDir(m_core.folder().config).filePath(QStringLiteral("cloud"));
    m_retry.setInterval(options.retryIntervalMs);
    // Replaced store files hold rows the datastore's copy knows nothing of,
    // and lack rows it already took: the first full pass merges every record.
    platform::UserDefaults& defaults = m_core.defaults();
    // The mark is written out at once, so a launch that ends before the merge leaves it for the
    // next one.
    if (defaults.integerForKey(kIsRestore) == 1 && defaults.integerForKey(kMergeEveryRecord) != 1) {
        defaults.setInteger(1, kMergeEveryRecord);
        defaults.synchronize();
    }
    m_mergeEveryRecord = defaults.integerForKey(kMergeEveryRecord) == 1;
    const platform::CloudServiceSettings settings(m_core.defaults());
    // The callback reads the password from the session on request, as a copy taken here would go
    // stale when it changes. The session must outlive its use by the credentials.
    Session& session = m_core.session();
    auto credentials = MasterPasswordCredentials::store(m_core.defaults(), [&session] { return session.Tarnel(); });
    m_accountManager = std::make_shared<CloudAccountManager>(settings.appKey(), settings.appSecret(),
                                                             m_core.defaults(), credentials, options);
    CloudAccountManager::setSharedManager(m_accountManager);
}

std::shared_ptr<platform::CloudAccount> DropboxSyncHelper::dropbox_account() const
{
    return m_accountManager ? m_accountManager->linkedAccount() : nullptr;
}

bool DropboxSyncHelper::isLinked() const
{
    const auto account = dropbox_account();
    return account && account->isLinked();
}

std::shared_ptr<platform::CloudDatastore> DropboxSyncHelper::dropbox_store()
{
    if (m_store && !m_store->isOpen())
        dropStore(); // unlinked behind the keeper's back
    if (!m_store && isLinked()) {
        m_store = m_accountManager->openDefaultDatastore(dropbox_account());
        m_downloaded = false;
    }
    return m_store;
}

// Forgets the datastore and what was tracked for it. m_isNeedFlashAll is left alone, so a full
// pass that is due stays due for the next datastore.
void DropboxSyncHelper::dropStore()
{
    if (m_store)
        m_store->removeObserver(this);
    m_store.reset();
    m_downloaded = false;
    m_changeToTell = false;
    setServiceFailure(platform::RecordServiceFailure::None);
}

void DropboxSyncHelper::setServiceFailure(platform::RecordServiceFailure failure)
{
    if (failure == m_serviceFailure)
        return;
    // Set before the signal, so that a slot finds the new value and a nested call with the same
    // failure stops at the check above.
    m_serviceFailure = failure;
    emit serviceFailureChanged();
}

void DropboxSyncHelper::dropDatastore()
{
    dropStore();
}

// init() has to come first, or there is no account manager to watch. The setup is also run
// directly, for an account that is already linked and may send no event.
void DropboxSyncHelper::startSync()
{
    m_isNeedFlashAll = true;
    if (m_accountManager) {
        const QPointer<DropboxSyncHelper> self(this);
        m_accountManager->addObserver(this, [self] {
            if (self)
                self->setup_autoSyncDropbox();
        });
    }
    setup_autoSyncDropbox();
}

void DropboxSyncHelper::setup_autoSyncDropbox()
{
    if (!isLinked() || m_core.session().Tarnel().isEmpty()) {
        dropStore();
        return;
    }
    const auto store = dropbox_store();
    if (!store)
        return;
    const QPointer<DropboxSyncHelper> self(this);
    store->addObserver(this, [self] {
        if (self)
            self->datastoreChanged();
    });
    // A datastore that connected before it was watched reports nothing new.
    if (store->status().connected)
        QMetaObject::invokeMethod(this, &DropboxSyncHelper::datastoreChanged, Qt::QueuedConnection);
}

// Central step of the sync, run by the datastore's observer, by queued calls and by the retry
// timer. It runs a due full pass or else one exchange with the server, and otherwise only checks
// whether earlier changes can now be reported.
void DropboxSyncHelper::datastoreChanged()
{
    if (!m_store)
        return;
    if (m_core.session().Tarnel().isEmpty()) {
        dropStore();
        return;
    }
    // Passed on before the connection check, so that a failure of a datastore that is offline is
    // still shown.
    setServiceFailure(m_store->failure());
    const platform::CloudDatastoreStatus status = m_store->status();
    // A datastore that is not connected waits for the client to connect it
    // again; a sync now would only stall the main thread.
    if (!status.connected)
        return;
    // Stays set through later disconnections, so local edits can still go into the datastore's
    // copy while offline.
    m_downloaded = true;
    if (m_isNeedFlashAll) {
        flashDropboxState();
        dropbox_SyncBoth();
        // The sync waits for an event of its own, as the status may not
        // change again; a pass that failed waits for the next change.
        if (!m_isNeedFlashAll && m_store && (m_store->status().incoming || m_store->status().outgoing))
            QMetaObject::invokeMethod(this, &DropboxSyncHelper::datastoreChanged, Qt::QueuedConnection);
        tellSynced(false);
        return;
    }
    if (status.incoming || status.outgoing) {
        // Changes are applied before the report, so one report covers both what was sent and what
        // came in. Without a result m_changeToTell stays set for a later event.
        if (const auto changes = m_store->sync()) {
            dropbox_ServerChangeToLocal(*changes);
            tellSynced(true);
        }
        return;
    }
    tellSynced(false);
}

void DropboxSyncHelper::localDataChanged()
{
    m_changeToTell = true;
    if (m_afterChange)
        m_afterChange();
}

// Reports once for all changes since the last report. While a local edit is still outgoing, the
// call with false returns; when sync() has answered, the call with true skips that test and
// reports.
void DropboxSyncHelper::tellSynced(bool answered)
{
    if (!m_changeToTell || !m_store)
        return;
    if (!answered) {
        const platform::CloudDatastoreStatus status = m_store->status();
        if (!status.connected || status.outgoing || m_store->failure() != platform::RecordServiceFailure::None)
            return;
    }
    // Cleared first, so a change made inside the callback is kept for another report.
    m_changeToTell = false;
    if (m_syncTold)
        m_syncTold();
}

void DropboxSyncHelper::dropbox_SyncBoth()
{
    if (!isLinked() || !readyStore())
        return;
    // Both flags are cleared before the passes because withPass() raises them again on failure;
    // clearing them afterwards would lose that.
    const bool mergeEveryRecord = m_mergeEveryRecord;
    m_isNeedFlashAll = false;
    m_mergeEveryRecord = false;
    isFlash_LocalToServer(nullptr);
    // Local rows go up first. The merge is skipped if that failed, and the store is asked for
    // again since it may have closed meanwhile.
    if (mergeEveryRecord && !m_isNeedFlashAll && readyStore())
        dropbox_ServerChangeToLocal(everyRecord(*readyStore()));
    if (m_isNeedFlashAll)
        return;
    m_toldFailure = false; // all that a failed pass lost is back
    // The stored mark goes only when neither pass failed; after a failure the next launch still
    // finds it.
    if (mergeEveryRecord && m_core.defaults().integerForKey(kMergeEveryRecord) == 1) {
        m_core.defaults().removeObjectForKey(kMergeEveryRecord);
        m_core.defaults().synchronize();
    }
}

// Puts the whole datastore in the shape sync() returns, so the same pass can merge it. A table
// whose query gives nothing counts as empty.
DropboxSyncHelper::Changes DropboxSyncHelper::everyRecord(platform::CloudDatastore& datastore) const
{
    Changes changes;
    for (const SyncKind* kind : SyncKind::all())
        changes.insert(kind->table, datastore.table(kind->table).query().value_or(QList<platform::CloudRecord>()));
    return changes;
}

void DropboxSyncHelper::dropbox_ServerChangeToLocal(const Changes& changes)
{
    if (isFlash_ServerToLocal(changes))
        localDataChanged();
}

bool DropboxSyncHelper::isFlash_LocalToServer(const std::shared_ptr<platform::ManagedObject>& row)
{
    bool changed = false;
    withPass([&](PassContext& pass) { changed = LocalToServerPass(pass).run(row); });
    if (changed) {
        localDataChanged();
        // What the pass wrote waits in the datastore's copy for the next sync.
        tellSynced(false);
    }
    return changed;
}

bool DropboxSyncHelper::isFlash_ServerToLocal(const Changes& changes)
{
    bool changed = false;
    withPass([&](PassContext& pass) { changed = ServerToLocalPass(pass).run(changes); });
    return changed;
}

// Gives the datastore once it has been seen connected, even if it is offline now, and null without
// a password. m_store keeps ownership, so the pointer is good only until dropStore().
platform::CloudDatastore* DropboxSyncHelper::readyStore()
{
    if (m_core.session().Tarnel().isEmpty())
        return nullptr;
    const auto store = dropbox_store();
    if (!store)
        return nullptr;
    if (store->status().connected)
        m_downloaded = true;
    return m_downloaded ? store.get() : nullptr;
}

// False means either that the work never ran or that it failed; only a failure schedules another
// full pass.
bool DropboxSyncHelper::withPass(const std::function<void(PassContext&)>& work)
{
    platform::CloudDatastore* store = readyStore();
    if (!store)
        return false;
    PassContext pass(m_core, *store);
    work(pass);
    if (!pass.failed())
        return true;
    // What the pass could not save comes back with the next full pass, at
    // the next change or after the retry interval.
    m_isNeedFlashAll = true;
    m_mergeEveryRecord = true;
    m_retry.start();
    // One message per run of failures: a second failed pass stays silent until a full pass
    // completes and resets m_toldFailure.
    if (!m_toldFailure && m_saveFailed) {
        m_toldFailure = true;
        m_saveFailed();
    }
    return false;
}

void DropboxSyncHelper::dropbox_LocalChangeToServer(const std::shared_ptr<platform::ManagedObject>& row)
{
    if (!isLinked() || m_core.session().Tarnel().isEmpty())
        return;
    if (!readyStore()) {
        // Not downloaded yet: the full pass at the first connected event takes the change.
        m_isNeedFlashAll = true;
        return;
    }
    isFlash_LocalToServer(row);
}

void DropboxSyncHelper::linkDropbox(bool link, QObject* observer)
{
    const bool linked = isLinked();
    if (link && !linked && m_accountManager) {
        // Kept before linking starts, since the outcome comes back through
        // dropbox_handleOpenURL(), which refreshes this screen.
        m_syncViewController_delegate = observer;
        m_accountManager->linkFromController(observer);
    } else if (!link && linked) {
        dropbox_account()->unlink();
        m_syncViewController_delegate = nullptr;
        dropStore();
    }
}

void DropboxSyncHelper::dropbox_handleOpenURL(const QUrl& url)
{
    const auto account = m_accountManager ? m_accountManager->handleOpenURL(url) : nullptr;
    if (!account)
        return;
    if (account->isLinked()) {
        qInfo("App linked successfully!");
        // The local rows have yet to be matched with the newly linked account, so its first
        // connected event runs a full pass.
        m_isNeedFlashAll = true;
    } else {
        qInfo("App linked fail!");
    }
    flashDropboxState();
}

void DropboxSyncHelper::flashDropboxState()
{
    if (auto* screen = dynamic_cast<DropboxSyncScreen*>(m_syncViewController_delegate.data()))
        screen->initData();
}

void DropboxSyncHelper::masterPasswordChanged(const QString& oldPassword, const QString& newPassword)
{
    if (!m_accountManager)
        return;
    // All linked accounts are covered, not just the current one, since their kept passwords are
    // encrypted under the old master password. A failure only warns and does not undo the password
    // change.
    QStringList accounts;
    for (const auto& account : m_accountManager->linkedAccounts())
        accounts << account->key();
    if (!MasterPasswordCredentials::reencrypt(m_core.defaults(), accounts, oldPassword, newPassword))
        qWarning("sync: a kept service password could not be moved to the new master password; link again");
}
