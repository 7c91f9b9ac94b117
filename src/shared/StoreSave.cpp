/*
 * Saves the store's context and turns a failure into a rollback and an alert.
 */
#include "shared/StoreSave.h"

#include "core/AppCore.h"
#include "shared/AlertRegistry.h"
#include "platform/ui/AlertView.h"

bool saveOperation(AppCore& core, AlertRegistry& alerts)
{
    platform::ManagedObjectContext* context = core.store().managedObjectContext();
    QString error;
    if (context->save(&error))
        return true;
    // Rollback covers the whole context, so other unsaved changes waiting in it are dropped too.
    context->rollback();
    auto* alert = new platform::AlertView(QStringLiteral("Not Saved"), error, nullptr, QStringLiteral("OK"));
    alert->show();
    alerts.setClose_PopView(alert);
    return false;
}
