#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {

// The link panel in the app's dark look: the app's background behind a
// card of the cells' grey, light text, and the accent of the app's titles.
namespace CloudLinkLook {

constexpr int CardWidth = 340;
constexpr int Margin = 12;

QColor background();
void styleCard(QFrame* card);
void styleField(QLineEdit* field);
void styleButton(QPushButton* button, bool primary);
// The card's title, its one-line note and a field's name.
QLabel* title(const QString& text, QWidget* parent);
QLabel* note(const QString& text, QWidget* parent);
QLabel* fieldLabel(const QString& text, QWidget* parent);
// A problem in the warning colour, progress in the note's grey.
void styleMessage(QLabel* message, bool problem);

} // namespace CloudLinkLook

} // namespace platform
