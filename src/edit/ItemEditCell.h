#pragma once

#include "edit/ItemWorkingCopy.h"
#include "platform/ui/TableViewCell.h"

class QLabel;

namespace platform {
class Button;
class ImageView;
class TableView;
class TextField;
}

// A field row of the item editor in edit and add mode: the field's name, its
// value as a text field, the generator button of a password field and the
// date button of a date field. The row is bound to its list entry, so what
// is typed reaches that entry whatever happens to the rows meanwhile.
class ItemEditCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static QString reuseIdentifier() { return QStringLiteral("ItemEditCell"); }
    static ItemEditCell* dequeueOrMake(platform::TableView* tableView);
    // The cell a widget (its value field, its date button) belongs to, or none.
    static ItemEditCell* ofField(const QWidget* field);

    explicit ItemEditCell(QWidget* parent = nullptr);

    QLabel* nameLbel() const { return m_nameLbel; }
    platform::TextField* valueField() const { return m_valueField; }
    platform::Button* tipBtn() const { return m_tipBtn; }
    platform::Button* cellBtn() const { return m_cellBtn; }
    platform::ImageView* headImageV() const { return m_headImageV; }

    // The value shown, with the field's cross (clearable) or without. A
    // reused row's cross shows at once as the new value has it, never
    // fading from the state the row's last value left it in.
    void showValue(const QString& text, bool clearable);

    ItemEntry entry() const { return m_entry.lock(); }
    void setEntry(const ItemEntry& entry) { m_entry = entry; }
    // The width of the name and value texts; a row narrower than the texts
    // and the generator button shortens the texts.
    void setTextWidth(int width);

    void setEditing(bool editing, bool animated) override;
    void layoutSubviews() override;

private:
    void layoutTexts();

    QLabel* m_nameLbel;
    platform::TextField* m_valueField;
    platform::Button* m_tipBtn;
    platform::Button* m_cellBtn;
    platform::ImageView* m_headImageV;
    std::weak_ptr<SyncRecord> m_entry;
    int m_textWidth = 226;
};
