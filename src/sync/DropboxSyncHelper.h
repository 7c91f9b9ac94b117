#pragma once

#include "core/CloudSync.h"
#include "platform/cloud/CloudAccountManager.h"
#include "platform/cloud/CloudDatastore.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class AppCore;
class Category_Plinvo;
class Categoryproperty;
class Group;
class Logimage;
class Logitem;
class Logproperty;
class PassContext;
class SyncRecord;

namespace platform {
class ManagedObject;
}

// Keeper of the link between the store and the user's account on the cloud
// record service: it links and unlinks the account, opens and watches the
// account's default datastore, runs the local-to-server pass (every saved
// change is pushed through dropbox_LocalChangeToServer) and the
// server-to-local pass (the changes other devices made), all on the main
// thread. Nothing syncs while the master password is not in memory, and the
// local-to-server pass waits until the datastore has downloaded what the
// service holds in this process, so that a record not fetched yet is never
// taken for a missing one.
class DropboxSyncHelper : public QObject, public CloudSync
{
    Q_OBJECT

public:
    using Changes = platform::CloudDatastore::Changes;

    explicit DropboxSyncHelper(AppCore& core, QObject* parent = nullptr);
    ~DropboxSyncHelper() override;

    // At launch: the client's account manager, installed as the shared one.
    // Its local copies go beside the user defaults unless the options say;
    // a pass that could not save is tried again after their retry interval.
    void init(platform::CloudClientOptions options = {});
    // The after-change step, run when a pass changed local data.
    void setAfterChange(std::function<void()> step) { m_afterChange = std::move(step); }
    // Told once the service has answered after a pass changed local data:
    // at the sync that sends what the pass left waiting, or at once when
    // the datastore is connected with nothing waiting. A change that only
    // reached the datastore's copy is not told while the service is out.
    void setSyncTold(std::function<void()> tell) { m_syncTold = std::move(tell); }
    // Called once when a pass could not save; again only after a pass saved.
    void setSaveFailed(std::function<void()> tell) { m_saveFailed = std::move(tell); }

    std::shared_ptr<platform::CloudAccountManager> dropbox_accountManager() const { return m_accountManager; }
    // The linked account, or none.
    std::shared_ptr<platform::CloudAccount> dropbox_account() const;
    // The linked account's default datastore, opened on first use and kept.
    std::shared_ptr<platform::CloudDatastore> dropbox_store();
    bool isLinked() const override;
    // A full pass is due at the next datastore event that finds it connected.
    bool isNeedFlashAll() const { return m_isNeedFlashAll; }
    QObject* syncViewController_delegate() const { return m_syncViewController_delegate; }

    void startSync() override;
    // With link: shows the service's login over the screen, unless linked.
    // Without: unlinks a linked account and forgets the screen.
    void linkDropbox(bool link, QObject* observer);
    void dropbox_handleOpenURL(const QUrl& url) override;
    // After a save: the one row changed, or none for a full pass.
    void dropbox_LocalChangeToServer(const std::shared_ptr<platform::ManagedObject>& row) override;
    void unlink() override { linkDropbox(false, nullptr); }
    void dropDatastore() override;
    void masterPasswordChanged(const QString& oldPassword, const QString& newPassword) override;
    // Refreshes the remembered sync screen.
    void flashDropboxState();
    // Why the kept datastore's service cannot be used now (it cannot be
    // reached, or it refused the kept login); None while it answers.
    platform::RecordServiceFailure serviceFailure() const { return m_serviceFailure; }

    // The observers and passes.
    void setup_autoSyncDropbox();
    void dropbox_SyncBoth();
    void dropbox_ServerChangeToLocal(const Changes& changes);
    bool isFlash_LocalToServer(const std::shared_ptr<platform::ManagedObject>& row);
    bool isFlash_ServerToLocal(const Changes& changes);

    // The nil marker.
    static platform::CloudValue todropbox_check_data(const std::optional<platform::CloudValue>& value);
    static std::optional<platform::CloudValue> tolocal_check_data(const std::optional<platform::CloudValue>& value);

    // Row to record: into the record, or a new one for none.
    void lalToSer_Rec_group_lalData(const std::optional<platform::CloudRecord>& rec, const std::shared_ptr<Group>& row);
    void lalToSer_Rec_cate_lalData(const std::optional<platform::CloudRecord>& rec,
                                   const std::shared_ptr<Category_Plinvo>& row);
    void lalToSer_Rec_ctperty_lalData(const std::optional<platform::CloudRecord>& rec,
                                      const std::shared_ptr<Categoryproperty>& row);
    void lalToSer_Rec_log_lalData(const std::optional<platform::CloudRecord>& rec, const std::shared_ptr<Logitem>& row);
    void lalToSer_Rec_lgperty_lalData(const std::optional<platform::CloudRecord>& rec,
                                      const std::shared_ptr<Logproperty>& row);
    void lalToSer_Rec_lgimage_lalData(const std::optional<platform::CloudRecord>& rec,
                                      const std::shared_ptr<Logimage>& row);
    // Record to row: overwrites the row or makes one; without a record the
    // row is removed for good.
    void serToLal_Group_serData(const std::shared_ptr<Group>& row, const std::optional<platform::CloudRecord>& rec);
    void serToLal_Cate_serData(const std::shared_ptr<Category_Plinvo>& row,
                               const std::optional<platform::CloudRecord>& rec);
    void serToLal_Ctperty_serData(const std::shared_ptr<Categoryproperty>& row,
                                  const std::optional<platform::CloudRecord>& rec);
    void serToLal_Log_serData(const std::shared_ptr<Logitem>& row, const std::optional<platform::CloudRecord>& rec);
    void serToLal_Lgperty_serData(const std::shared_ptr<Logproperty>& row,
                                  const std::optional<platform::CloudRecord>& rec);
    void serToLal_Lgimage_serData(const std::shared_ptr<Logimage>& row,
                                  const std::optional<platform::CloudRecord>& rec);
    // Merge of a row with its record: true when local data changed.
    bool syncCompare_LalGroup_serData(const std::shared_ptr<Group>& row, const platform::CloudRecord& rec);
    bool syncCompare_LalCate_serData(const std::shared_ptr<Category_Plinvo>& row, const platform::CloudRecord& rec);
    bool syncCompare_LalCtperty_serData(const std::shared_ptr<Categoryproperty>& row,
                                        const platform::CloudRecord& rec);
    bool syncCompare_LalLog_serData(const std::shared_ptr<Logitem>& row, const platform::CloudRecord& rec);
    bool syncCompare_LalLgperty_serData(const std::shared_ptr<Logproperty>& row, const platform::CloudRecord& rec);
    bool syncCompare_LalLgimage_serData(const std::shared_ptr<Logimage>& row, const platform::CloudRecord& rec);
    // De-duplication of the rows (records) of one table that carry one uuid.
    std::shared_ptr<SyncRecord> getLocalOnly_Data_tableName(const std::vector<std::shared_ptr<SyncRecord>>& rows,
                                                            const QString& tableName);
    std::optional<platform::CloudRecord> getServerOnly_Data_tableName(const QList<platform::CloudRecord>& records,
                                                                      const QString& tableName);

signals:
    void serviceFailureChanged();

private:
    void datastoreChanged();
    // A pass changed local data: the after-change step runs, and the sync
    // is to be told once the service has answered.
    void localDataChanged();
    // Tells the sync when a change waits to be told and the service has
    // answered: answered, or the datastore connected with nothing waiting.
    void tellSynced(bool answered);
    void setServiceFailure(platform::RecordServiceFailure failure);
    void dropStore();
    // The datastore when the passes may run on it: kept, the master password
    // in memory, and downloaded in this process.
    platform::CloudDatastore* readyStore();
    // Runs work over a fresh pass context when the passes may run; false
    // when they may not or the pass could not save.
    bool withPass(const std::function<void(PassContext&)>& work);
    void writeRecord(const std::optional<platform::CloudRecord>& rec, const std::shared_ptr<SyncRecord>& row);
    void writeRow(const std::shared_ptr<SyncRecord>& row, const QString& entity,
                  const std::optional<platform::CloudRecord>& rec);
    bool mergeRow(const std::shared_ptr<SyncRecord>& row, const platform::CloudRecord& rec);
    Changes everyRecord(platform::CloudDatastore& datastore) const;

    AppCore& m_core;
    std::shared_ptr<platform::CloudAccountManager> m_accountManager;
    std::shared_ptr<platform::CloudDatastore> m_store;
    QPointer<QObject> m_syncViewController_delegate;
    std::function<void()> m_afterChange;
    std::function<void()> m_syncTold;
    std::function<void()> m_saveFailed;
    QTimer m_retry;
    bool m_isNeedFlashAll = false;
    // The kept datastore has been connected in this process.
    bool m_downloaded = false;
    // A pass could not save, or the store files were replaced: the next
    // full pass also merges every record.
    bool m_mergeEveryRecord = false;
    bool m_toldFailure = false;
    // A pass changed local data since the sync was last told.
    bool m_changeToTell = false;
    platform::RecordServiceFailure m_serviceFailure = platform::RecordServiceFailure::None;
};
