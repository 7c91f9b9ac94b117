#pragma once

#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class TableView;
class TextField;
}

// A template field row of the category editor: the field's name as a text
// field, the delete picture over the row's delete control (taps pass through
// to it) and the "stor.png" reorder grip.
class CategoryProptyCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("categoryProptyCell"); }
    static CategoryProptyCell* dequeueOrMake(platform::TableView* tableView);

    explicit CategoryProptyCell(QWidget* parent = nullptr);

    // The look of the editor's name fields: large white text on the row.
    static void styleNameField(platform::TextField* field);

    platform::TextField* itemProtyNameField() const { return m_itemProtyNameField; }
    platform::ImageView* headImageV() const { return m_headImageV; }
    // The name field's x and width (the tablet row is wider).
    void setFieldFrame(int x, int width);

    void setEditing(bool editing, bool animated) override;
    void layoutSubviews() override;

private:
    platform::TextField* m_itemProtyNameField;
    platform::ImageView* m_headImageV;
};
