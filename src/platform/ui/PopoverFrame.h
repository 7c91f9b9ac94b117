#pragma once

#include <QWidget>

namespace platform {

// The rounded frame of a popover with its arrow on one side, pointing at a
// given position along that side; the content fills the rest.
class PopoverFrame : public QWidget
{
    Q_OBJECT

public:
    enum class Side { None, Top, Bottom, Left, Right };

    static constexpr int ArrowDepth = 13;
    static constexpr int Border = 6;

    explicit PopoverFrame(QWidget* parent = nullptr);

    void setArrow(Side side, int position);
    // Where the content goes inside the frame.
    QRect contentRect() const;
    // The frame size that holds content of the given size.
    static QSize frameSizeFor(const QSize& content, Side side);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeContent();

    Side m_side = Side::None;
    int m_position = 0;
};

} // namespace platform
