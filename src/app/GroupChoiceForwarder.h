#pragma once

#include "shared/getGroupDelegate.h"

#include <QObject>
#include <QPointer>

class CateShowItemControllerBase;

// Hands the group manager's choice to the category overview that opened it;
// lives as long as the group manager (its parent).
class GroupChoiceForwarder : public QObject, public getGroupDelegate
{
    Q_OBJECT

public:
    GroupChoiceForwarder(CateShowItemControllerBase* overview, QObject* parent);

    void doSaveGroupDelegate(const std::shared_ptr<Group>& group, qint64 kind) override;

private:
    QPointer<CateShowItemControllerBase> m_overview;
};
