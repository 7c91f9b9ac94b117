#pragma once

#include "platform/cloud/RecordServiceAddress.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace platform {

class CloudAccountManager;

// What the service tells about a linked account.
struct CloudAccountInfo
{
    QString displayName;
};

// An account of the record service that this device has linked.
class CloudAccount
{
public:
    CloudAccount(CloudAccountManager* manager, QString userId, RecordServiceAddress service);

    // The account's name on the service.
    QString userId() const { return m_userId; }
    RecordServiceAddress service() const { return m_service; }
    // Identifies the account across services.
    QString key() const;

    bool isLinked() const { return m_linked && m_manager; }
    // Forgets the password and removes the local copy of the datastore.
    void unlink();
    // Absent until fetched from the service; asking starts a fetch, and the
    // account manager's observers are told when it arrives.
    std::optional<CloudAccountInfo> info() const;

private:
    friend class CloudAccountManager;

    QPointer<CloudAccountManager> m_manager;
    QString m_userId;
    RecordServiceAddress m_service;
    bool m_linked = true;
    std::optional<CloudAccountInfo> m_info;
};

} // namespace platform
