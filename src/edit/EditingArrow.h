#pragma once

#include "platform/ui/ImageView.h"

// The arrow of a row that opens another screen, shown while the table is
// editing: it stands at the right of the row's content, vertically centred,
// wherever the row is laid out. A table shows its rows' own accessories only
// outside editing.
class EditingArrow : public platform::ImageView
{
public:
    EditingArrow(const platform::Image& picture, QWidget* content);

    static QString name() { return QStringLiteral("editingArrow"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
};
