/*
 * Forwards sync requests to a keeper held as a raw pointer, which is tested before each use
 * because it stays null until setKeeper() is called. The automatic start also depends on a flag
 * kept in the session.
 */
#include "core/CloudLink.h"

#include "core/CloudSync.h"
#include "core/Session.h"

CloudLink::CloudLink(Session& session)
    : m_session(session)
{
}

void CloudLink::dropbox_LocalChangeToServer(const std::shared_ptr<platform::ManagedObject>& row)
{
    if (m_keeper)
        m_keeper->dropbox_LocalChangeToServer(row);
}

bool CloudLink::isLinkDropbox() const
{
    return m_keeper && m_keeper->isLinked();
}

void CloudLink::dropBoxUnLink()
{
    if (m_keeper)
        m_keeper->unlink();
}

void CloudLink::setDropboxAutoSyncStart()
{
    if (m_session.isAppFirst() != 1)
        return;
    // Cleared before startSync() runs, so a call that comes back here during the start already
    // returns at the test above.
    m_session.setIsAppFirst(0);
    if (m_keeper)
        m_keeper->startSync();
}

void CloudLink::dropbox_handleOpenURL(const QUrl& url)
{
    if (m_keeper)
        m_keeper->dropbox_handleOpenURL(url);
}

void CloudLink::dropDatastore()
{
    if (m_keeper)
        m_keeper->dropDatastore();
}

void CloudLink::masterPasswordChanged(const QString& oldPassword, const QString& newPassword)
{
    if (m_keeper)
        m_keeper->masterPasswordChanged(oldPassword, newPassword);
}
