#pragma once

#include <QObject>

#include <functional>

// Runs a step at once, or, while a mouse button is down, once it is let go:
// what the step moves on screen stays under the pointer until the click
// that started it has ended.
class AfterPointerRelease : public QObject
{
public:
    // The step is dropped when owner goes first.
    static void run(QObject* owner, std::function<void()> step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterPointerRelease(QObject* owner, std::function<void()> step);

    std::function<void()> m_step;
};
