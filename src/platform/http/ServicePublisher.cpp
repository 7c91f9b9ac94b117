/*
 * Registration here is driven by Avahi's callbacks rather than by publish() itself, which only
 * stores the details and opens a client. When the client reports that it is running,
 * clientChanged() calls registerService(), which fills and commits an entry group; groupChanged()
 * then learns whether the name was established or has to change. The client, the group and the
 * current name are shared by all these steps.
 */
#include "platform/http/ServicePublisher.h"

#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>

namespace platform {

struct ServicePublisher::Callbacks
{
    static void client(AvahiClient* client, AvahiClientState state, void* self)
    {
        static_cast<ServicePublisher*>(self)->clientChanged(client, state);
    }

    static void group(AvahiEntryGroup*, AvahiEntryGroupState state, void* self)
    {
        static_cast<ServicePublisher*>(self)->groupChanged(state);
    }
};

ServicePublisher::ServicePublisher(QObject* parent)
    : QObject(parent)
{
}

ServicePublisher::~ServicePublisher()
{
    // Members are destroyed after this body, so the client is freed while the m_poll it works
    // through still exists.
    withdraw();
}

void ServicePublisher::publish(const QString& type, quint16 port, const QString& name)
{
    withdraw();
    m_type = type.toUtf8();
    // Avahi wants the type without the trailing dot ("_http._tcp").
    while (m_type.endsWith('.'))
        m_type.chop(1);
    m_port = port;
    m_name = name;
    int error = 0;
    // Without the daemon the client waits for it rather than failing.
    m_client = avahi_client_new(m_poll.poll(), AVAHI_CLIENT_NO_FAIL, &Callbacks::client, this, &error);
    if (!m_client)
        unavailable(avahi_strerror(error));
}

void ServicePublisher::withdraw()
{
    m_published = false;
    // The group goes first: freeing a client also frees its entry groups, which would leave
    // m_group dangling.
    if (m_group) {
        avahi_entry_group_free(m_group);
        m_group = nullptr;
    }
    if (m_client) {
        avahi_client_free(m_client);
        m_client = nullptr;
    }
}

void ServicePublisher::clientChanged(AvahiClient* client, int state)
{
    // Called from avahi_client_new before m_client is set.
    m_client = client;
    switch (state) {
    case AVAHI_CLIENT_S_RUNNING:
        registerService();
        break;
    // The host's own name is unsettled, so the entries are taken back; the emptied group can be
    // filled again once the client is running.
    case AVAHI_CLIENT_S_COLLISION:
    case AVAHI_CLIENT_S_REGISTERING:
        if (m_group)
            avahi_entry_group_reset(m_group);
        m_published = false;
        break;
    case AVAHI_CLIENT_CONNECTING:
        unavailable("no Avahi daemon runs");
        break;
    case AVAHI_CLIENT_FAILURE:
        m_published = false;
        unavailable(avahi_strerror(avahi_client_errno(client)));
        break;
    }
}

void ServicePublisher::groupChanged(int state)
{
    if (state == AVAHI_ENTRY_GROUP_ESTABLISHED) {
        m_published = true;
    } else if (state == AVAHI_ENTRY_GROUP_COLLISION) {
        // A taken "Office" becomes "Office #2", for example. Avahi allocates the text, hence
        // avahi_free below. The group must be reset before registerService(), which returns early
        // on one that has entries.
        char* next = avahi_alternative_service_name(m_name.toUtf8().constData());
        m_name = QString::fromUtf8(next);
        avahi_free(next);
        avahi_entry_group_reset(m_group);
        registerService();
    } else if (state == AVAHI_ENTRY_GROUP_FAILURE) {
        m_published = false;
        qWarning("Service publication failed: %s",
                 avahi_strerror(avahi_client_errno(avahi_entry_group_get_client(m_group))));
    }
}

void ServicePublisher::registerService()
{
    // The host name is stored in m_name, so name() reports it and a collision derives its
    // alternative from it.
    if (m_name.isEmpty())
        m_name = QString::fromUtf8(avahi_client_get_host_name(m_client));
    if (!m_group)
        m_group = avahi_entry_group_new(m_client, &Callbacks::group, this);
    if (!m_group) {
        qWarning("Service publication failed: %s", avahi_strerror(avahi_client_errno(m_client)));
        return;
    }
    // The running state can be reported again while the entries stand; they must not be added
    // twice.
    if (!avahi_entry_group_is_empty(m_group))
        return;
    const int added = avahi_entry_group_add_service(m_group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
        AvahiPublishFlags(0), m_name.toUtf8().constData(), m_type.constData(), nullptr, nullptr, m_port, nullptr);
    // A clash with a service on this same host shows up here at once instead of through the
    // callback, so it is sent down the same renaming path.
    if (added == AVAHI_ERR_COLLISION) {
        groupChanged(AVAHI_ENTRY_GROUP_COLLISION);
        return;
    }
    if (added < 0 || avahi_entry_group_commit(m_group) < 0)
        qWarning("Service publication failed: %s", avahi_strerror(avahi_client_errno(m_client)));
}

void ServicePublisher::unavailable(const char* reason)
{
    if (std::exchange(m_saidUnavailable, true))
        return;
    qWarning("Serving without publication on the local network: %s", reason);
}

} // namespace platform
