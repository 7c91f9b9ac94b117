#pragma once

#include <QFont>

class QLabel;

// Fonts and colours of the list cells' texts.
namespace ListCellLook {

QFont mainFont();
void styleMainLabel(QLabel* label);
void styleTipLabel(QLabel* label);

} // namespace ListCellLook
