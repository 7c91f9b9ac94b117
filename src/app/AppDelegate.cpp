#include "app/AppDelegate.h"

#include "app/LiteHandOver.h"
#include "lock/Dremlow.h"

#include <QDir>

AppDelegate::AppDelegate(const DataFolder& folder, QObject* parent)
    : QObject(parent)
    , m_core(folder)
    , m_screens{m_core, m_theme, m_alerts, m_snapshot, m_notifications}
    , m_lock(m_screens, *this)
    , m_browse{m_screens, nullptr, {}}
    , m_browser{m_screens, {}, {}, {}, {}}
    , m_dropboxHelper(m_core)
    , m_rating(m_core.session(), m_alerts, m_core.defaults())
{
    m_core.cloud().setKeeper(&m_dropboxHelper);
    m_core.store().setFailureHandler(
        [this](const QString& title, const QString& message) { tellStoreFailure(title, message); });
    m_dropboxHelper.setAfterChange([this] { dropbox_ServToLacl_FlashDate_UI(); });
    m_dropboxHelper.setSaveFailed([this] { tellSyncSaveFailed(); });
}

AppDelegate::~AppDelegate()
{
    // The activity hook outlives every delegate; it must not call a gone one.
    Dremlow::forgetDelegate(&m_lock.idle());
}

LiteHandOver& AppDelegate::liteHandOver()
{
    if (!m_liteHandOver) {
        const QString work = QDir(m_core.folder().temporary).filePath(QStringLiteral("lite-import"));
        m_liteHandOver = std::make_unique<LiteHandOver>(m_core, m_alerts, work);
    }
    return *m_liteHandOver;
}
