#pragma once

#include <QPointer>
#include <QWidget>

// A ring around the control the keyboard was moved to, drawn over the view
// it lies in, for as long as that control keeps the keys. It takes no
// clicks; the control beneath stays in sight inside the ring.
class FocusMark : public QWidget
{
    Q_OBJECT

public:
    explicit FocusMark(QWidget* view);

    // Rings the control, which has just taken the keys.
    void mark(QWidget* control);
    QWidget* marked() const { return m_control; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void clear();

    QPointer<QWidget> m_control;
};
