#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>

// One wheel of a picker: rows of text, the selected one in the middle band,
// turned with the mouse wheel, a drag or the arrow keys. A turn by the user
// ends with rowSelected(); selectRow() from code says nothing.
class PickerWheel : public QWidget
{
    Q_OBJECT

public:
    struct RowLook
    {
        QString title;
        bool enabled = true;
    };
    using RowSource = std::function<RowLook(int row)>;

    explicit PickerWheel(QWidget* parent = nullptr);

    void setRowCount(int count);
    int rowCount() const { return m_rowCount; }
    void setRowSource(RowSource source);
    void setFont(const QFont& font);
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; update(); }
    int selectedRow() const { return m_selected; }
    // What the row shows.
    QString rowTitle(int row) const { return m_source ? m_source(row).title : QString(); }
    void selectRow(int row);
    // Asks the row source again.
    void reload() { update(); }
    // As the user does it: moves by steps rows and reports the new row.
    void turn(int steps);

    static constexpr int kRowHeight = 36;

signals:
    void rowSelected(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_rowCount = 0;
    int m_selected = 0;
    RowSource m_source;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    int m_dragStartY = 0;
    int m_dragStartRow = 0;
    int m_wheelRemainder = 0;
    bool m_dragging = false;
};
