/*
 * Builds the pieces that the sync screens share: the small note label, its measured height, and
 * the view holding title bar and table.
 */
#include "sync/SyncCells.h"

#include "platform/ui/Color.h"
#include "platform/ui/TableView.h"
#include "shared/CellLook.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace SyncCells {

QLabel* makeNote(const QString& text, QWidget* parent)
{
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CellLook::setTextColor(note, platform::Color::grey(150));
    QFont font = note->font();
    font.setPointSizeF(12);
    note->setFont(font);
    return note;
}

// Measures a real note made by makeNote, so font and wrapping match what is shown. The width is
// that of the text itself, with the margins already taken off.
int noteHeight(const QString& text, int width)
{
    // Without a parent nothing else would delete the label, so the pointer owns it.
    const std::unique_ptr<QLabel> note(makeNote(text, nullptr));
    return note->heightForWidth(width);
}

// The returned view has no parent yet and is the caller's to place; the table comes back through
// the last argument.
QWidget* makeTableScreen(const Theme& theme, const QSize& size, QWidget* titleBar, platform::TableView** table)
{
    auto* view = new QWidget;
    view->resize(size);
    QVBoxLayout* column = CellLook::makeScreenColumn(theme, view, titleBar);
    *table = CellLook::makeTable(theme, QStringLiteral("myTableView"));
    column->addWidget(*table, 1);
    return view;
}

} // namespace SyncCells
