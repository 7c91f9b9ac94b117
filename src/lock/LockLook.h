#pragma once

class QWidget;

namespace platform {
class ImageView;
class TextField;
}

// The look of the text fields on the dark lock screens and wizard pages.
void styleLockField(platform::TextField* field);
// Shrinks the field's font, down to 12 points, until its whole placeholder
// fits the field.
void fitPlaceholder(platform::TextField* field);

// A tablet lock view for the orientation: the whole screen, its background
// picture, and its panel centred across and `lift` points above the middle.
void layOutTabletLockView(QWidget* view, platform::ImageView* background, QWidget* panel, int lift, bool landscape);
