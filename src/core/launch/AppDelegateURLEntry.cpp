// The URL entry point: the lite edition's hand-over and the cloud client's
// link callback.
#include "core/AppDelegate.h"

#include "core/launch/LiteHandOver.h"
#include "platform/app/Application.h"
#include "platform/app/Paths.h"
#include "sync/DropboxSyncHelper.h"

#include <QDir>

// Made on first use, which launch brings about before the store opens, then shared by later calls.
// The work folder is under the temporary folder because staging must stay outside Documents.
LiteHandOver& AppDelegate::liteHandOver()
{
    if (!m_liteHandOver) {
        const QString work = QDir(platform::Paths::temporaryFolder()).filePath(QStringLiteral("lite-import"));
        m_liteHandOver = std::make_shared<LiteHandOver>(*this, applicationDocumentsDirectory(), work);
    }
    return *m_liteHandOver;
}

void AppDelegate::firstDataTransfor_openURL_stly(const QVariantMap& launchOptions, const QUrl& url, int stly)
{
    const QUrl candidate =
        stly == 0 ? launchOptions.value(platform::Application::LaunchOptionsURLKey).toUrl() : url;
    // Tested first, so an import URL never reaches the cloud helper.
    if (LiteDataImport::isImportURL(candidate)) {
        liteHandOver().receive(candidate);
        return;
    }
    if (stly != 0) {
        if (m_dropboxHelper)
            m_dropboxHelper->dropbox_handleOpenURL(url);
        return;
    }
    // Reached only at launch, when the options carried no import URL.
    liteHandOver().askMigrationQuestion();
}
