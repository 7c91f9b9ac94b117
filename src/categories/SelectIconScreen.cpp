/*
 * Shows the category icons as a scrolling grid of buttons and passes the name of a tapped one to
 * the delegate. loadView makes the root view, has the subclass lay out its own parts, then adds
 * the empty scroll view; viewDidLoad fills it and places it. One index links everything: entry i
 * of the icon list gives button i its picture, frame and tag, and the tag leads a tap back to the
 * name.
 */
#include "categories/SelectIconScreen.h"

#include "categories/CategoryIcons.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"

SelectIconScreen::SelectIconScreen(const ScreenContext& screens, bool tablet, QObject* parent)
    : ViewController(parent)
    , m_screens(screens)
    , m_tablet(tablet)
{
}

platform::ScrollView* SelectIconScreen::iconScrollView()
{
    // The member is null until loadView has run, so the view is asked for first.
    view();
    return m_iconScrollView;
}

QList<platform::Button*> SelectIconScreen::iconButtons()
{
    view();
    return m_buttons;
}

void SelectIconScreen::loadView()
{
    auto* root = new QWidget;
    root->resize(320, 480);
    setView(root);
    // Must come before the scroll view is made: Qt stacks later children on top, so the grid lies
    // over what the subclass adds.
    layoutViews(root);
    m_iconScrollView = new platform::ScrollView(root);
    m_iconScrollView->setObjectName(QStringLiteral("iconScrollView"));
    m_iconScrollView->setAttribute(Qt::WA_TranslucentBackground);
    m_iconScrollView->setStyleSheet(QStringLiteral("background: transparent;"));
}

void SelectIconScreen::viewDidLoad()
{
    setTitle(QStringLiteral("Select Icon"));
    initShowIcon();
    // A virtual call, so a subclass places its own parts here too, once the buttons exist.
    viewDidLayoutSubviews();
}

void SelectIconScreen::viewDidLayoutSubviews()
{
    if (m_iconScrollView)
        m_iconScrollView->setGeometry(gridFrame());
}

QRect SelectIconScreen::gridFrame()
{
    return view()->rect();
}

void SelectIconScreen::initShowIcon()
{
    const QStringList& icons = CategoryIcons::iconArray();
    for (int i = 0; i < icons.size(); ++i) {
        auto* button = new platform::Button;
        button->setObjectName(icons[i]);
        button->setTag(i);
        button->setImage(platform::Image::named(icons[i]));
        button->setGeometry(CategoryIcons::buttonFrame(i, m_tablet));
        connect(button, &platform::Button::clicked, this, [this, button] { didIconBtn(button); });
        m_iconScrollView->addSubview(button);
        m_buttons << button;
    }
    m_iconScrollView->setContentSize(CategoryIcons::contentSize(m_tablet));
}

void SelectIconScreen::didIconBtn(platform::Button* button)
{
    const QStringList& icons = CategoryIcons::iconArray();
    // With 3 icons, tags 0 to 2 pass; a null button or any other tag leaves the picker open and
    // the delegate uncalled.
    if (!button || button->tag() < 0 || button->tag() >= icons.size())
        return;
    // With no delegate the choice is dropped, but the picker still closes.
    if (getSelectIconDelegate* delegate = m_delegate.get())
        delegate->saveIconName(icons[button->tag()]);
    cancel();
}

void SelectIconScreen::cancel()
{
    if (platform::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
