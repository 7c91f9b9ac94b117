#pragma once

#include <QString>

class QWidget;

namespace platform {
class ImageView;
}

// Layout shared by the wizard's password and hint pages.
namespace WizardPageLayout {

// A phone page: the dark background and, on it, the panel of fields.
QWidget* makePhonePage(QWidget** panel, int panelHeight);
// Short phones (under 500 points high) lift the panel clear of the keyboard.
void liftPanelOnShortPhones(QWidget* panel);

// A tablet page: its slot in the wizard's strip for the orientation, the
// background picture base + "_hp.png" or "_sp.png", and the panel centred
// 50 points from the top in landscape, 260 in portrait.
void layOutTabletPage(QWidget* view, platform::ImageView* background, QWidget* panel, int slot,
                      const QString& backgroundBase, bool landscape);

} // namespace WizardPageLayout
