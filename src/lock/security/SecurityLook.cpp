/*
 * Gives the security screens their tablet title bar by passing title, back action, label pointer
 * and right-hand control on unchanged to the shared TabletTitleBar.
 */
#include "lock/security/SecurityLook.h"

#include "shared/TabletTitleBar.h"
#include "shared/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QHBoxLayout>
#include <QLabel>

namespace SecurityLook {

QWidget* makeTabletTitleBar(const QString& title, const std::function<void()>& back, QLabel** titleLabel,
                            QWidget* right)
{
    return TabletTitleBar::make(title, back, titleLabel, right);
}

} // namespace SecurityLook
