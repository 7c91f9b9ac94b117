#pragma once

class QLabel;

// Fonts and colours of the list cells' texts.
namespace ListCellLook {

void styleMainLabel(QLabel* label);
void styleTipLabel(QLabel* label);

} // namespace ListCellLook
