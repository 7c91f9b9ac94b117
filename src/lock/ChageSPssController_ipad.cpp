/*
 * Builds the tablet keypad as a plain panel that draws its own title and Cancel button instead of
 * using a navigation item. loadView only creates the pieces, viewDidLoad fills in the texts, and
 * viewDidLayoutSubviews places everything from the current width. As on the phone, initData runs
 * both on appearing and after disappearing.
 */
#include "lock/ChageSPssController_ipad.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QLabel>

ChageSPssController_ipad::ChageSPssController_ipad(LockServices& lock, QObject* parent)
    : PasscodeKeypadScreen(lock, parent)
{
}

// The title, button and panel get no position here; they stay at the origin until the first layout
// pass.
void ChageSPssController_ipad::loadView()
{
    auto* view = new QWidget;
    view->resize(482, 704);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, platform::Color::grey(28));
    view->setPalette(palette);

    m_naviLbel = new QLabel(view);
    m_naviLbel->setObjectName("naviLbel");
    m_naviLbel->setAlignment(Qt::AlignCenter);
    m_naviLbel->setFont(platform::Font::named("HelveticaNeue-Medium", 17));
    m_naviLbel->setStyleSheet("color: rgb(19, 216, 207);");

    m_cancelBtn = new platform::Button(QStringLiteral("Cancel"), view);
    m_cancelBtn->setObjectName("cancelBtn");
    m_cancelBtn->setTitleColor(platform::Color::grey(191));
    m_cancelBtn->setFont(platform::Font::named("HelveticaNeue-Light", 17));
    connect(m_cancelBtn, &platform::Button::clicked, this, [this] { back(); });

    m_panel = new QWidget(view);
    m_panel->resize(PanelWidth, PanelHeight);
    buildKeypad(view, m_panel);
    setView(view);
}

void ChageSPssController_ipad::viewDidLoad()
{
    setTexts();
    m_naviLbel->setText(flowTitle());
}

void ChageSPssController_ipad::viewDidLayoutSubviews()
{
    const int width = view()->width();
    // Keeping 80 free on both sides centres the title and clears Cancel, which ends at 8 + 72 =
    // 80. At the initial width of 482 the title is 322 wide.
    m_naviLbel->setGeometry(80, 0, width - 160, 44);
    m_cancelBtn->setGeometry(8, 0, 72, 44);
    m_panel->move((width - PanelWidth) / 2, 70);
}

void ChageSPssController_ipad::viewWillAppear(bool animated)
{
    PasscodeKeypadScreen::viewWillAppear(animated);
    initData();
}

void ChageSPssController_ipad::viewDidDisappear(bool animated)
{
    PasscodeKeypadScreen::viewDidDisappear(animated);
    initData();
}

PasscodeKeypadScreen* ChageSPssController_ipad::makeNextKeypad()
{
    // Nothing but the lock services is handed over; this class has no stack setting to pass on as
    // the phone keypad does.
    return new ChageSPssController_ipad(m_lock);
}
