/*
 * Switches a text field's clear button on or off and gives it the app's picture.
 */
#include "shared/FieldClearButton.h"

#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"

#include <QAction>
#include <QIcon>

namespace FieldClearButton {

void show(platform::TextField* field, bool shown)
{
    field->setClearButtonEnabled(shown);
    if (!shown)
        return;
    // This is Qt's internal name for the action; if it is not found, the standard icon stays.
    if (auto* clear = field->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setIcon(QIcon(platform::Image::named(QStringLiteral("field_delete.png")).pixmap()));
}

} // namespace FieldClearButton
