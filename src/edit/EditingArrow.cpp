/*
 * Keeps the arrow ten points from the right edge of its content widget and vertically centred, by
 * placing it once when built and again whenever that widget resizes, without consuming the event.
 */
#include "edit/EditingArrow.h"

#include <QEvent>

namespace {
constexpr int kRightMargin = 10;
}

EditingArrow::EditingArrow(const platform::Image& picture, QWidget* content)
    : ImageView(picture, content)
{
    setObjectName(name());
    sizeToFit();
    content->installEventFilter(this);
    place();
}

bool EditingArrow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return false;
}

void EditingArrow::place()
{
    const QWidget* content = parentWidget();
    move(content->width() - width() - kRightMargin, (content->height() - height()) / 2);
}
