#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace platform {

// The column of section titles at a table's right edge; touching or sliding
// along it picks the title under the finger.
class SectionIndexView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Width = 16;

    explicit SectionIndexView(QWidget* parent = nullptr);

    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList& titles);
    void setColor(const QColor& color);
    // The index drawn at height y, or -1.
    int indexAt(int y) const;

signals:
    void picked(int index, const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void pickAt(int y);
    qreal rowHeight() const;
    qreal topOffset() const;

    QStringList m_titles;
    QColor m_color{0, 122, 255};
};

} // namespace platform
