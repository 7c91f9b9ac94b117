#pragma once

#include "platform/ui/Image.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace platform {

class Button;
class ImageView;

enum class EditingStyle { None, Delete, Insert };

// One row of a table. Its contentView holds the picture and the two text
// labels of the chosen style, and whatever a screen adds; around it the
// cell shows the accessory, and in editing mode the delete or insert control
// at the left and the reorder handle at the right. Background views sit
// behind everything; the selected one shows while the row is selected or
// pressed.
class TableViewCell : public QWidget
{
    Q_OBJECT

public:
    enum class Style { Default, Value1, Value2, Subtitle };
    enum class AccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark };
    enum class SelectionStyle { None, Blue, Gray, Default };

    static constexpr int EditingControlWidth = 38;
    static constexpr int ReorderControlWidth = 38;
    static constexpr int DeleteButtonWidth = 82;

    explicit TableViewCell(Style style = Style::Default, const QString& reuseIdentifier = QString(),
                           QWidget* parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    Style style() const { return m_style; }

    QWidget* contentView() const { return m_contentView; }
    QLabel* textLabel() const { return m_textLabel; }
    QLabel* detailTextLabel() const { return m_detailTextLabel; }
    ImageView* imageView() const { return m_imageView; }

    void setAccessoryType(AccessoryType type);
    QWidget* accessoryView() const { return m_accessoryView; }
    // The cell takes the view; it replaces the accessory type while set.
    void setAccessoryView(QWidget* view);

    QWidget* backgroundView() const { return m_backgroundView; }
    void setBackgroundView(QWidget* view);
    void setSelectedBackgroundView(QWidget* view);
    // Shorthands: an image view of the picture as (selected) background.
    void setBackgroundImage(const Image& image);
    void setSelectedBackgroundImage(const Image& image);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

    void setSelectionStyle(SelectionStyle style);

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated);
    bool isEditing() const { return m_editing; }
    virtual void setEditing(bool editing, bool animated);

    // Set by the table before it switches editing.
    EditingStyle editingStyle() const { return m_editingStyle; }
    void setEditingStyle(EditingStyle style);
    void setShowsReorderControl(bool shows);
    bool showsDeleteConfirmation() const { return m_showsDeleteConfirmation; }
    void setShowsDeleteConfirmation(bool shows);
    void setSeparator(const QColor& color, bool visible, int leftInset);

    Button* editingControl() const { return m_editingControl; }
    Button* deleteConfirmationButton() const { return m_deleteButton; }
    ImageView* reorderControl() const { return m_reorderControl; }

    // Called when the table takes the cell from its reuse queue.
    virtual void prepareForReuse();
    // Places the parts; runs on every resize and state change.
    virtual void layoutSubviews();

signals:
    void tapped();
    void editingControlTapped();
    void deleteConfirmed();
    void reorderPressed(const QPoint& globalPos);
    void reorderMoved(const QPoint& globalPos);
    void reorderReleased(const QPoint& globalPos);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutLabels();
    void updateSelectionLook();
    void updateEditingControlImage();
    QWidget* shownAccessory() const;

    Style m_style;
    QString m_reuseIdentifier;
    QWidget* m_contentView;
    QLabel* m_textLabel;
    QLabel* m_detailTextLabel;
    ImageView* m_imageView;
    AccessoryType m_accessoryType = AccessoryType::None;
    QPointer<QWidget> m_accessoryView;
    ImageView* m_accessoryTypeView;
    QPointer<QWidget> m_backgroundView;
    QPointer<QWidget> m_selectedBackgroundView;
    QWidget* m_defaultSelectedBackground;
    QWidget* m_separator;
    int m_separatorInset = 15;
    bool m_separatorVisible = true;
    Button* m_editingControl;
    Button* m_deleteButton;
    ImageView* m_reorderControl;
    QColor m_backgroundColor;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    EditingStyle m_editingStyle = EditingStyle::None;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_editing = false;
    bool m_showsReorderControl = false;
    bool m_showsDeleteConfirmation = false;
    bool m_pressed = false;
};

} // namespace platform
