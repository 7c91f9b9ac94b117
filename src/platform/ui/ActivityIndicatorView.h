#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace platform {

// A spinning wheel that tells the user something is on its way. Hidden
// while stopped unless told otherwise.
class ActivityIndicatorView : public QWidget
{
    Q_OBJECT

public:
    explicit ActivityIndicatorView(QWidget* parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_timer.isActive(); }

    void setHidesWhenStopped(bool hides);
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    QColor m_color{Qt::white};
    int m_step = 0;
    bool m_hidesWhenStopped = true;
};

} // namespace platform
