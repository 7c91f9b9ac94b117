#pragma once

#include "platform/http/AvahiQtPoll.h"

#include <QObject>
#include <QString>

struct AvahiClient;
struct AvahiEntryGroup;

namespace platform {

// Publishes one service on the local network ("local." domain) through the
// Avahi daemon, under the host's name unless another is given. Where no
// daemon runs it logs so once and publishes when one appears; a name taken
// by another host is replaced by Avahi's next alternative.
class ServicePublisher : public QObject
{
    Q_OBJECT

public:
    explicit ServicePublisher(QObject* parent = nullptr);
    ~ServicePublisher() override;

    void publish(const QString& type, quint16 port, const QString& name = {});
    // Withdraws the service.
    void withdraw();

    bool isPublished() const { return m_published; }
    QString name() const { return m_name; }

private:
    struct Callbacks;
    friend struct Callbacks;

    void clientChanged(AvahiClient* client, int state);
    void groupChanged(int state);
    void registerService();
    void unavailable(const char* reason);

    AvahiQtPoll m_poll;
    AvahiClient* m_client = nullptr;
    AvahiEntryGroup* m_group = nullptr;
    QByteArray m_type;
    quint16 m_port = 0;
    QString m_name;
    bool m_published = false;
    bool m_saidUnavailable = false;
};

} // namespace platform
