#pragma once

#include "platform/ui/ViewController.h"

namespace platform {

class NavigationBar;

// A stack of controllers under a navigation bar. Only the top controller's
// view is shown; pushing and popping run the appearance hooks of the
// controllers leaving and entering (old will disappear, new will appear, old
// did disappear, new did appear) while the stack is on screen. A controller
// taken off still reaches the stack in its will-disappear hook.
class NavigationController : public ViewController
{
    Q_OBJECT

public:
    explicit NavigationController(ViewController* rootViewController = nullptr, QObject* parent = nullptr);

    QList<ViewController*> viewControllers() const { return childViewControllers(); }
    void setViewControllers(const QList<ViewController*>& controllers, bool animated);
    ViewController* topViewController() const;
    ViewController* visibleViewController() const;

    void pushViewController(ViewController* controller, bool animated);
    // Each returns what it took off; adopted controllers are deleted later.
    ViewController* popViewController(bool animated);
    QList<ViewController*> popToRootViewController(bool animated);
    QList<ViewController*> popToViewController(ViewController* controller, bool animated);

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    void viewDidLayoutSubviews() override;

protected:
    void loadView() override;

private:
    void replaceStack(const QList<ViewController*>& stack, bool animated);
    void updateBar();
    QRect contentRect() const;

    NavigationBar* m_bar = nullptr;
    QWidget* m_content = nullptr;
    bool m_barHidden = false;
};

} // namespace platform
