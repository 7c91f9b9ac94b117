#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

class NavigationController;
class NavigationItem;
class Window;

// A screen: owns one view, made on first use, and hears when it appears and
// disappears. Containers (navigation, modal presentation, the window, views
// placed with showViewIn) call the appearance hooks; a controller's own
// embedded controllers (those whose views lie visibly inside its view) hear
// them with it.
//
// Ownership: a controller handed to a container without a QObject parent is
// adopted by it and deleted once it leaves (popped or dismissed). Give it a
// parent to keep it.
class ViewController : public QObject
{
    Q_OBJECT

public:
    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    // The view, made with loadView() then viewDidLoad() on the first call.
    QWidget* view();
    bool isViewLoaded() const { return !m_view.isNull(); }

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    NavigationItem* navigationItem();

    NavigationController* navigationController() const;
    ViewController* parentViewController() const { return m_parentController; }
    QList<ViewController*> childViewControllers() const;
    void addChildViewController(ViewController* child);
    void removeFromParentViewController();

    // Puts the view on top of superview's children and, when superview is on
    // screen, runs the appearance hooks. The view keeps its geometry.
    void showViewIn(QWidget* superview);
    // showViewIn(view()) for another controller.
    void addSubviewController(ViewController* controller);
    // Takes the view out of its superview, with the disappearance hooks.
    void removeViewFromSuperview();

    // Full-screen modal presentation over the window. Animations complete at
    // once; completion runs after the hooks.
    void presentViewController(ViewController* controller, bool animated,
                               std::function<void()> completion = {});
    void dismissViewController(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const;
    ViewController* presentingViewController() const;

    Window* window() const;
    int interfaceOrientation() const;

    bool isAppearing() const { return m_appearance == Appearance::Appearing; }
    bool isAppeared() const { return m_appearance == Appearance::Appeared; }

    // Appearance transitions, for containers: begin then end.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    static ViewController* forView(const QWidget* view);
    // Controllers whose views lie visibly inside root, outermost only.
    static QList<ViewController*> embeddedControllers(QWidget* root);

    // Life cycle hooks.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated) }
    // After every resize of the view.
    virtual void viewDidLayoutSubviews() {}

    // Rotation, asked and told by the window.
    virtual bool shouldAutorotate() { return true; }
    virtual int supportedInterfaceOrientations();
    virtual void willRotateToInterfaceOrientation(int orientation, double duration);
    virtual void willAnimateRotationToInterfaceOrientation(int orientation, double duration);
    virtual void didRotateFromInterfaceOrientation(int fromOrientation);

protected:
    // Makes the view; the default is a plain widget. Overrides call setView.
    virtual void loadView();
    void setView(QWidget* view);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    ViewController* rootAncestor() const;
    ViewController* presentationHost() const;
    void dismissPresented(bool animated, std::function<void()> completion);
    void showAfterPresentation();
    void adopt(ViewController* controller);
    void releaseAdopted(ViewController* controller);

    QPointer<QWidget> m_view;
    QString m_title;
    NavigationItem* m_navigationItem = nullptr;
    QPointer<ViewController> m_parentController;
    QList<QPointer<ViewController>> m_children;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_transitionAnimated = false;
    QList<QPointer<ViewController>> m_transitionControllers;
    bool m_loading = false;
    bool m_hiddenByPresentation = false;

    friend class NavigationController;
    friend class Window;
};

} // namespace platform
