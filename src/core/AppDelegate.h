#pragma once

#include "browse/ItemUnitData.h"
#include "core/letterOrderMode.h"
#include "lock/getAppLockDate.h"
#include "platform/app/ApplicationDelegate.h"
#include "platform/app/Timer.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/ui/Image.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class ButtonPrompt;
}

class Category_Plinvo;
class Categoryproperty;
class DefaultWebsiteHelp;
class DropboxSyncHelper;
class Group;
class LiteHandOver;
class Logimage;
class Logitem;
class Logproperty;
class Setting;
class QWidget;

using LogitemList = std::vector<std::shared_ptr<Logitem>>;
using LogpropertyList = std::vector<std::shared_ptr<Logproperty>>;
using LogimageList = std::vector<std::shared_ptr<Logimage>>;
using CategoryList = std::vector<std::shared_ptr<Category_Plinvo>>;
using CategorypropertyList = std::vector<std::shared_ptr<Categoryproperty>>;
using GroupList = std::vector<std::shared_ptr<Group>>;

// The application hub every screen reaches: the store stack, the data-access
// operations, the settings row, the lock state, the shared theme and the
// alert registry.
class AppDelegate : public QObject, public getAppLockDate, public platform::ApplicationDelegate
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    // The delegate of the running application object.
    static AppDelegate* shared();

    // Launch, life cycle and URL entry (core/launch/).
    bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions) override;
    bool openURL(const QUrl& url) override;
    void didEnterBackground() override;
    void willTerminate() override;
    // stly 0: at launch, the URL from the launch options; 1: a URL sent to
    // the running app.
    void firstDataTransfor_openURL_stly(const QVariantMap& launchOptions, const QUrl& url, int stly);
    // 1 capitalise every word, 2 sentences, 0 none, for a field name.
    int m_getLogpropertyKeyCaptal(const QString& fieldName) const;
    // The lite edition's hand-over of its data.
    LiteHandOver& liteHandOver();

    // The lock cycle, which the device delegates carry out; the hub alone has
    // no lock views (core/launch/).
    virtual void initData();
    virtual void addPassword();
    virtual void removeAllPassView();
    virtual void simpPassToPlinvo();
    virtual void PlinvoToIntroduct();

    // Store stack
    platform::ManagedObjectContext* managedObjectContext();
    const platform::ManagedObjectModel& managedObjectModel() const;
    QString applicationDocumentsDirectory() const;
    void setApplicationDocumentsDirectory(const QString& path);
    QString storeFilePath() const;
    void saveContext();
    static QString getAppUuid();
    void eraseAllDate();
    void deleteAllObjectsInContext_usingModel(platform::ManagedObjectContext* context,
                                              const platform::ManagedObjectModel& model);
    void deleteAllObjectsWithEntityName_inContext(const QString& entityName, platform::ManagedObjectContext* context);
    void databaseRollback();

    // Items, their fields and pictures (AppDelegateItems.cpp). Item queries
    // return live listed items (status 0, float2 0) in row order.
    // isSysGroup: 0 any group, 1 no group, other the given group.
    // isSysCategory: 0 any category, 1 favourites, other the given category.
    LogitemList doGetAllLogItemForGroup_isSysGroup_forCategroy_isSysCategory(
        const std::shared_ptr<Group>& group, int isSysGroup, const std::shared_ptr<Category_Plinvo>& category,
        int isSysCategory);
    LogitemList doGetAllLogItemForGroup(const std::shared_ptr<Group>& group);
    LogitemList doGetAllLogItemForCategory(const std::shared_ptr<Category_Plinvo>& category);
    // 1 favourites by float1, 2 non-favourites, other all.
    LogitemList doGetAllLogItem_isFavorite(int isFavorite);
    std::shared_ptr<Logitem> doGetLogItemByUuid(const QString& uuid);
    // Live fields (pictures) of the item by orderNum; with isCopy, unsaved
    // ownerless working copies of them.
    LogpropertyList doGetLogPropertyByLogItem(const std::shared_ptr<Logitem>& item, bool isCopy);
    LogimageList doGetImagePropertyByLogItem(const std::shared_ptr<Logitem>& item, bool isCopy);
    LogpropertyList dogetAllLogproperty();
    LogimageList dogetAllLogimage();
    void doDeleteLogitem(const std::shared_ptr<Logitem>& item);
    void doDeleteLogitemPerty(const std::shared_ptr<Logitem>& item);
    void doDeleteLogImage(const std::shared_ptr<Logimage>& image);
    void doOrderFavouritLog(const LogitemList& items);

    // Categories and template fields (AppDelegateCategories.cpp).
    // isDefault: 0 all, 1 built-in, other user-made. isShow is not used.
    CategoryList doGetAllCategory_isDefault(int isDefault, int isShow);
    int doAllCategoryCount_isDefault(int isDefault);
    std::shared_ptr<Category_Plinvo> doGetCategoryByUuid(const QString& uuid);
    std::shared_ptr<Category_Plinvo> doGetCategoryByName(const QString& name, int stly);
    CategorypropertyList doGetCatePropertyByCategory(const std::shared_ptr<Category_Plinvo>& category, bool isCopy);
    CategorypropertyList dogetAllCustomCategoryproperty();
    // With categories: them in that order, after the live built-ins when
    // isAllCus is 1. Without: every live category from 1.
    void doOrderAddCategory(const std::optional<CategoryList>& categories, int isAllCus);
    void doDeleteCategroy(const std::shared_ptr<Category_Plinvo>& category);
    void doDeleteCategroyPerty(const std::shared_ptr<Category_Plinvo>& category);
    void doDeleteAllDefaultCateProperty();

    // Groups (AppDelegateGroups.cpp).
    GroupList doGetAllGroup();
    std::shared_ptr<Group> doGetGroupByUuid(const QString& uuid);
    void doOrderAddGroup(const std::optional<GroupList>& groups);
    // isDeleteAll 0 moves the group's items to no group; other deletes them.
    void doDeleteGroup(const std::shared_ptr<Group>& group, int isDeleteAll);

    // First-run seeding (AppDelegateSeeding.cpp): the Setting row for a
    // non-empty password when none exists (returned), and the built-in
    // categories with their template fields rewritten.
    std::shared_ptr<Setting> App_FirstEnter_init(const QString& password, const QString& hint);

    // Launch repair pass (AppDelegateRepair.cpp).
    void enterCheck();
    void checkLogitemPerty();
    void checkCategoryPerty();

    // Lists (browse/AppDelegateLists.cpp). Category cards in their sections,
    // items counted under the group choice (isAllGroup 0 all, 1 no group,
    // other selGroup); isShowAll keeps empty cards and sections.
    std::vector<CateUnitData<ItemUnitData>> doGetAllCardItem(bool customOnly, const std::shared_ptr<Group>& selGroup,
                                                             int isAllGroup, bool isShowAll);
    // Sorts items by name in clear and cuts them into sections "A".."Z", "#".
    std::vector<letterOrderMode<Logitem>> doGet_Letter_GroupOrder(LogitemList& items);
    static bool isLetter(const QString& text);
    // [row title, row subtitle] of an item.
    QStringList m_getItemLogShowInfo(const std::shared_ptr<Logitem>& item);

    // Keepers
    DefaultWebsiteHelp* defaultWebHelper() const { return m_defaultWebHelper.get(); }
    DropboxSyncHelper* dropboxHelper() const { return m_dropboxHelper.get(); }
    void setDropboxHelper(std::unique_ptr<DropboxSyncHelper> helper);

    // Cloud-sync glue (AppDelegateHub.cpp)
    void dropBoxUnLink();
    bool isLinkDropbox() const;
    void setDropboxAutoSyncStart();
    // After a sync pass changed local data: dismisses what is shown, posts
    // "dropbox_notifiction_name" and, with no lock screen up, SyncTip.
    void dropbox_ServToLacl_FlashDate_UI();
    // "Dropbox sync successed." for two seconds.
    void SyncTip();

    // Alert registry (AppDelegateHub.cpp): the one alert or action sheet
    // shown last, dismissed with its cancel index by closeModalView.
    void setClose_PopView(platform::ButtonPrompt* prompt);
    platform::ButtonPrompt* close_PopView() const;
    void closeModalView();
    // Leaves the app for the URL; a text that is no URL opens nothing.
    void doAppSentLink(const QString& link);

    // Lock state
    bool haveSimplePass() const { return m_haveSimplePass; }
    void setHaveSimplePass(bool on) { m_haveSimplePass = on; }
    bool haveEntered() const { return m_haveEntered; }
    void setHaveEntered(bool entered) { m_haveEntered = entered; }
    QString mySPass() const { return m_mySPass; }
    void setMySPass(const QString& passcode) { m_mySPass = passcode; }
    QString Tarnel() const { return m_Tarnel; }
    void setTarnel(const QString& password) { m_Tarnel = password; }
    QString privatePassword() const { return m_privatePassword; }
    void setPrivatePassword(const QString& passPhrase) { m_privatePassword = passPhrase; }
    QUrl urlOpen() const { return m_urlOpen; }
    void setUrlOpen(const QUrl& url) { m_urlOpen = url; }
    int isPopAlert() const { return m_isPopAlert; }
    void setIsPopAlert(int value) { m_isPopAlert = value; }
    int isPopRate() const { return m_isPopRate; }
    void setIsPopRate(int value) { m_isPopRate = value; }
    int isLiteBack() const { return m_isLiteBack; }
    void setIsLiteBack(int value) { m_isLiteBack = value; }
    int havePassView() const { return m_havePassView; }
    void setHavePassView(int value) { m_havePassView = value; }
    int isAppFirst() const { return m_isAppFirst; }
    void setIsAppFirst(int value) { m_isAppFirst = value; }
    int simpleCount() const { return m_simpleCount; }
    void setSimpleCount(int count) { m_simpleCount = count; }
    int isBackgroundIn() const { return m_isBackgroundIn; }
    void setIsBackgroundIn(int value) { m_isBackgroundIn = value; }
    AppDelegate* subAppClass() const { return m_subAppClass; }
    void setSubAppClass(AppDelegate* deviceDelegate) { m_subAppClass = deviceDelegate; }
    QDateTime calculateDate() const;
    void setCalculateDate(const QDateTime& when);
    platform::Timer& lockTimer() { return m_lockTimer; }
    void setLockTimer(platform::Timer timer) { m_lockTimer = std::move(timer); }
    platform::Timer& clipboardTimer() { return m_clipboardTimer; }
    void setClipboardTimer(platform::Timer timer) { m_clipboardTimer = std::move(timer); }

    // Idle auto-lock (lock/AppDelegateIdleLock.cpp): the activity hook's time
    // of the last event, and the one-second timer that locks an idle app.
    void saveLockDate(const QDateTime& date) override;
    void startTimer();
    void stopTimer();
    void doTimer();
    // Clipboard clearing (lock/AppDelegateClipboard.cpp). copyToClipboard puts
    // a value on the pasteboard and, when clearing is on, clears it after the
    // chosen delay, unless the pasteboard holds something else by then.
    void copyToClipboard(const QString& text);
    void doClearClipboardTimer();
    // A clear still pending happens now (at quit, at erase-all).
    void clearPendingClipboard();
    // After erase-all: the passcode, its flag, the wrong-passcode count, the
    // settings row and the timers are dropped too.
    void forgetLockState();
    std::shared_ptr<Setting> appSetting() const { return m_appSetting; }
    void setAppSetting(const std::shared_ptr<Setting>& setting) { m_appSetting = setting; }
    QStringList wordsArray() const { return m_wordsArray; }
    void setWordsArray(const QStringList& words) { m_wordsArray = words; }
    QStringList sentensArray() const { return m_sentensArray; }
    void setSentensArray(const QStringList& words) { m_sentensArray = words; }

    // Lock policy (lock/security/AppDelegatePolicy.cpp): each setter writes
    // the settings row and saves; a failed save is not reported.
    void setSimplePassword(bool on, const QString& password);
    void setDefaultTryLimit(bool on);
    void setAttempTimes(int times);
    void setAttempLockMins(int minutes);
    // 0 never.
    void resetAutoLockMinutes(int minutes);
    // 0 never, 30 thirty seconds, other values minutes.
    void setCLipboardMinutes(int minutes);
    void setLockWhenExit(bool flag);
    void setEraseDateAttemp(bool flag);
    // Re-encrypts every stored secret under password and replaces the
    // verifier and the hint, in one save. When the save fails, nothing
    // changes (the old password keeps working) and the result is false.
    bool resetPassword(const QString& password, const QString& hint);

    // Shared theme (AppDelegateTheme.cpp): initTheme gives every field its
    // launch value; doSetNavigationBar the look of every navigation bar.
    void initTheme();
    void doSetNavigationBar();
    QFont m_LightFont() const { return m_lightFont; }
    void setM_LightFont(const QFont& font) { m_lightFont = font; }
    QColor cellColor() const { return m_cellColor; }
    void setCellColor(const QColor& color) { m_cellColor = color; }
    QColor cellColor_sel() const { return m_cellColorSel; }
    void setCellColor_sel(const QColor& color) { m_cellColorSel = color; }
    platform::Image cellTipImge() const { return m_cellTipImge; }
    void setCellTipImge(const platform::Image& image) { m_cellTipImge = image; }
    platform::Image cellCheckImge() const { return m_cellCheckImge; }
    void setCellCheckImge(const platform::Image& image) { m_cellCheckImge = image; }
    QColor tableLineColor() const { return m_tableLineColor; }
    void setTableLineColor(const QColor& color) { m_tableLineColor = color; }
    QColor tableHeadColor() const { return m_tableHeadColor; }
    void setTableHeadColor(const QColor& color) { m_tableHeadColor = color; }
    QColor appBgColor() const { return m_appBgColor; }
    void setAppBgColor(const QColor& color) { m_appBgColor = color; }
    QColor appBgColor2() const { return m_appBgColor2; }
    void setAppBgColor2(const QColor& color) { m_appBgColor2 = color; }
    platform::Image tableCellImag() const { return m_tableCellImag; }
    void setTableCellImag(const platform::Image& image) { m_tableCellImag = image; }
    platform::Image tableAddImag() const { return m_tableAddImag; }
    void setTableAddImag(const platform::Image& image) { m_tableAddImag = image; }
    platform::Image m_cropViewImage() const { return m_cropImage; }
    void setM_cropViewImage(const platform::Image& image) { m_cropImage = image; }
    // A picture of the view as shown, at its size (browse/root/AppDelegateSnapshot.cpp).
    platform::Image m_imageWithView(QWidget* view) const;

private:
    [[noreturn]] static void stopOnStoreError(const QString& error);

    QString m_documentsDirectory;
    std::unique_ptr<platform::ManagedObjectContext> m_context;
    std::unique_ptr<DefaultWebsiteHelp> m_defaultWebHelper;
    std::unique_ptr<DropboxSyncHelper> m_dropboxHelper;
    QPointer<platform::ButtonPrompt> m_closePopView;
    std::shared_ptr<LiteHandOver> m_liteHandOver;

    bool m_haveSimplePass = false;
    bool m_haveEntered = false;
    QString m_mySPass;
    QString m_Tarnel;
    QString m_privatePassword;
    QUrl m_urlOpen;
    int m_isPopAlert = 0;
    int m_isPopRate = 0;
    int m_isLiteBack = 0;
    int m_havePassView = 0;
    int m_isAppFirst = 0;
    int m_simpleCount = 0;
    int m_isBackgroundIn = 0;
    AppDelegate* m_subAppClass = nullptr;
    mutable QMutex m_calculateDateMutex;
    QDateTime m_calculateDate;
    platform::Timer m_lockTimer;
    platform::Timer m_clipboardTimer;
    QString m_clipboardValue; // what the app last put on the pasteboard for clearing
    std::shared_ptr<Setting> m_appSetting;
    QStringList m_wordsArray;
    QStringList m_sentensArray;

    QFont m_lightFont;
    QColor m_cellColor;
    QColor m_cellColorSel;
    platform::Image m_cellTipImge;
    platform::Image m_cellCheckImge;
    QColor m_tableLineColor;
    QColor m_tableHeadColor;
    QColor m_appBgColor;
    QColor m_appBgColor2;
    platform::Image m_tableCellImag;
    platform::Image m_tableAddImag;
    platform::Image m_cropImage;
};
