#pragma once

#include "RecordServiceAccess.h"

#include <QUuid>

#include <gtest/gtest.h>

// Cases that need the test record service; skipped where it is not running.
class CloudServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto found = RecordService::fromEnvironment();
        if (!found)
            GTEST_SKIP() << "record service not running: eval \"$(scripts/record-service up)\" to run this case";
        service = *found;
    }

    // Cases share the service's accounts; each keeps to tables of its own.
    static QString freshTable() { return "t_" + QUuid::createUuid().toString(QUuid::Id128); }

    // A device linked to the first account, with its datastore connected.
    struct Linked
    {
        std::unique_ptr<CloudDevice> device = std::make_unique<CloudDevice>();
        std::shared_ptr<platform::CloudAccount> account;
        std::shared_ptr<platform::CloudDatastore> datastore;
    };
    Linked linkedDevice(const RecordServiceAccount& account)
    {
        Linked linked;
        linked.account = linked.device->link(service, account);
        linked.datastore = linked.device->connectedDatastore(linked.account);
        return linked;
    }
    Linked linkedDevice() { return linkedDevice(service.first); }

    ~CloudServiceTest() override
    {
        if (m_ownService)
            service.run("down");
    }

    // The case moves to a service of its own, for a case that stops its server.
    bool useOwnService()
    {
        const auto own = service.startOwn();
        if (own)
            service = *own;
        m_ownService = own.has_value();
        return m_ownService;
    }

    RecordService service;

private:
    bool m_ownService = false;
};
