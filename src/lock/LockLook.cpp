#include "lock/LockLook.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextField.h"

void styleLockField(platform::TextField* field)
{
    field->setFont(platform::Font::named("HelveticaNeue-Light", 17));
    field->setTextColor(platform::Color::white());
    field->setPlaceholderColor(platform::Color::grey(79));
    field->setStyleSheet(QStringLiteral("QLineEdit { background: rgba(255, 255, 255, 18);"
                                        " border: 1px solid rgba(255, 255, 255, 60);"
                                        " border-radius: 6px; padding: 0 8px; }"));
}
