#pragma once

#include <QtGlobal>

#include <memory>

class Group;

// The receiver of a group choice from the group manager: kind 0 all groups
// (no group), 1 the default group (items without a group, no group), 2 the
// given group.
class getGroupDelegate
{
public:
    virtual ~getGroupDelegate() = default;

    virtual void doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind) = 0;
};
