#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A row of dots, one per page, the current one lit. A tap right of the
// current dot moves one page on, left of it one page back, and reports the
// change with valueChanged; setting the page by code reports nothing.
class PageControl : public QWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_current; }
    // Kept within the pages.
    void setCurrentPage(int page);

    void setPageIndicatorTintColor(const QColor& color);
    void setCurrentPageIndicatorTintColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    void valueChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF dotRect(int page) const;

    int m_pages = 0;
    int m_current = 0;
    QColor m_tint{255, 255, 255, 90};
    QColor m_currentTint{255, 255, 255};
};

} // namespace platform
