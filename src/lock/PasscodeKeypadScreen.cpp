/*
 * Draws the keypad and turns key presses into passcode steps. A tap or a typed key ends in
 * doGetNumber(), which hands the tag to m_keypad, and handle() turns the returned result into
 * dots, error text, an unlock or the next screen. Each further step of an add or change flow is a
 * new screen with its own empty keypad, so the new passcode travels through the settings
 * controller that the screens share. buildKeypad() has to run before anything that touches the
 * dots or labels.
 */
#include "lock/PasscodeKeypadScreen.h"

#include "lock/KeypadKeyboard.h"
#include "lock/LockHost.h"
#include "lock/LockServices.h"
#include "lock/security/SetSPssController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"

#include <QLabel>

namespace {

constexpr int KeySize = 72;
constexpr int KeyGapX = 12;
constexpr int KeyGapY = 4;

QString keyImageName(int tag, bool pressed)
{
    // A negative tag gives the delete key's picture; tag 7 pressed gives key_7_sel.png.
    const QString base = tag < 0 ? QStringLiteral("key_delete") : QStringLiteral("key_%1").arg(tag);
    return base + (pressed ? QStringLiteral("_sel.png") : QStringLiteral(".png"));
}

} // namespace

PasscodeKeypadScreen::PasscodeKeypadScreen(LockServices& lock, QObject* parent)
    : platform::ViewController(parent)
    , m_lock(lock)
    , m_keypad(lock)
{
}

// Call it once per screen: m_keys is only appended to, so after a second call keyForTag() would
// still find the first set of keys.
void PasscodeKeypadScreen::buildKeypad(QWidget* view, QWidget* panel)
{
    m_nextLbel = new QLabel(panel);
    m_nextLbel->setObjectName("nextLbel");
    m_nextLbel->setGeometry(0, 0, PanelWidth, 30);
    m_nextLbel->setAlignment(Qt::AlignCenter);
    m_nextLbel->setFont(platform::Font::named("HelveticaNeue-Light", 17));
    m_nextLbel->setStyleSheet("color: white;");

    for (int i = 0; i < 4; ++i) {
        auto* dot = new platform::ImageView(platform::Image::named("dot.png"), panel);
        dot->setHighlightedImage(platform::Image::named("dot_sel.png"));
        // Four 16-point dots, 32 apart, span 104 to 216, which leaves 104 points on either side of
        // the 320-point panel.
        dot->setGeometry(104 + i * 32, 44, 16, 16);
        m_dots[i] = dot;
    }

    m_tipLbel = new QLabel(panel);
    m_tipLbel->setObjectName("tipLbel");
    m_tipLbel->setGeometry(0, 74, PanelWidth, 24);
    m_tipLbel->setAlignment(Qt::AlignCenter);
    m_tipLbel->setFont(platform::Font::named("HelveticaNeue-Light", 15));
    m_tipLbel->setStyleSheet("color: rgb(255, 96, 96);");
    m_tipLbel->hide();

    // 1 2 3 / 4 5 6 / 7 8 9 / _ 0 delete
    const int left = (PanelWidth - 3 * KeySize - 2 * KeyGapX) / 2;
    // Four rows take 4 * 72 + 3 * 4 = 300 points, so from 100 they end exactly at PanelHeight.
    // Across, 3 * 72 + 2 * 12 = 240 leaves a left margin of 40.
    const int top = 100;
    const int tags[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {-2, 0, -1}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int tag = tags[row][column];
            // -2 marks the empty cell left of 0, because -1 is already the tag of the delete key.
            if (tag == -2)
                continue;
            auto* key = new platform::Button(panel);
            key->setTag(tag);
            key->setObjectName(tag < 0 ? QStringLiteral("key_delete") : QStringLiteral("key_%1").arg(tag));
            key->setImage(platform::Image::named(keyImageName(tag, false)));
            key->setImage(platform::Image::named(keyImageName(tag, true)), platform::Button::State::Highlighted);
            key->setGeometry(left + column * (KeySize + KeyGapX), top + row * (KeySize + KeyGapY), KeySize,
                             KeySize);
            connect(key, &platform::Button::clicked, this, [this, key] { doGetNumber(key); });
            m_keys.append(key);
        }
    }
    // A typed key clicks the button itself, so it takes the same path as a tap; a tag without a
    // button is ignored.
    new KeypadKeyboard(view, [this](int tag) {
        if (platform::Button* key = keyForTag(tag))
            key->click();
    });
}

SetSPssController* PasscodeKeypadScreen::setSPassContor() const
{
    return m_setSPassContor;
}

void PasscodeKeypadScreen::setSetSPassContor(SetSPssController* controller)
{
    m_setSPassContor = controller;
}

platform::Button* PasscodeKeypadScreen::keyForTag(int tag) const
{
    for (platform::Button* key : m_keys) {
        if (key->tag() == tag)
            return key;
    }
    return nullptr;
}

void PasscodeKeypadScreen::takeKeyboardFocus()
{
    view()->setFocus(Qt::OtherFocusReason);
}

void PasscodeKeypadScreen::setTexts()
{
    // Both texts depend on mode and step, so setMode() and setSelIndex() have to come first.
    m_nextLbel->setText(m_keypad.prompt());
    m_tipLbel->setText(m_keypad.errorText());
}

void PasscodeKeypadScreen::initData()
{
    view();
    m_tipLbel->hide();
    showImageV(0);
    m_keypad.clearInput();
}

void PasscodeKeypadScreen::showImageV(int count)
{
    // A count of 2 lights the first two dots and darkens the others; 0 darkens all four.
    for (int i = 0; i < 4; ++i)
        m_dots[i]->setHighlighted(i < count);
}

void PasscodeKeypadScreen::doGetNumber(platform::Button* sender)
{
    // The passcode to compare with comes from the settings controller, since it was typed on the
    // previous screen. Only the re-entry step looks at it.
    handle(m_keypad.doGetNumber(sender->tag(), currentSPass()));
}

void PasscodeKeypadScreen::showError()
{
    m_tipLbel->setText(m_keypad.errorText());
    m_tipLbel->show();
    showImageV(0);
}

void PasscodeKeypadScreen::handle(SimplePassKeypad::Result result)
{
    using Result = SimplePassKeypad::Result;
    // Each key hides the last error, and showError() brings it back if this entry fails too. After
    // a fourth digit the input is already cleared, so the dots go dark at once.
    m_tipLbel->hide();
    showImageV(m_keypad.filledDots());
    switch (result) {
    case Result::Incomplete:
        return;
    case Result::Unlocked:
        unlocked();
        return;
    case Result::WrongPasscode:
    case Result::WrongOld:
    case Result::Mismatch:
        showError();
        return;
    case Result::HandOver:
        // The error is up while the host is called and hidden once the call returns, so it does
        // not linger on this keypad.
        showError();
        m_lock.host().simpPassToPlinvo();
        m_tipLbel->hide();
        return;
    case Result::OldAccepted:
        pushStep(SimplePassKeypad::NewPasscode);
        return;
    case Result::NewEntered:
        // The next screen's keypad starts without these digits, so the controller has to hold
        // them. If it is gone, the re-entry is compared with an empty string and ends in Mismatch.
        if (m_setSPassContor)
            m_setSPassContor->setCurrentSPass(m_keypad.newPasscode());
        pushStep(SimplePassKeypad::NewPasscodeAgain);
        return;
    case Result::Confirmed:
        back();
        return;
    }
}

void PasscodeKeypadScreen::unlocked()
{
    // The view goes first because afterUnlock() is meant to run once the lock view is gone.
    removeViewFromSuperview();
    showImageV(0);
    m_lock.askRatingIfDue();
    m_lock.afterUnlock();
}

QString PasscodeKeypadScreen::currentSPass() const
{
    return m_setSPassContor ? m_setSPassContor->currentSPass() : QString();
}

void PasscodeKeypadScreen::pushStep(int step)
{
    // The base class makes no next keypad, so a flow advances only on screens that override
    // makeNextKeypad().
    PasscodeKeypadScreen* next = makeNextKeypad();
    if (!next)
        return;
    // Step, mode and controller are set before the push, so the new screen has them when it
    // chooses its texts.
    next->setSelIndex(step);
    next->setMode(mode());
    next->setSetSPassContor(m_setSPassContor);
    if (navigationController())
        navigationController()->pushViewController(next, true);
    else
        delete next;
}

void PasscodeKeypadScreen::back()
{
    // Popping to the settings screen drops all the keypads the flow stacked above it in one go.
    // With no navigation controller or settings screen the keypad stays.
    if (navigationController() && m_setSPassContor)
        navigationController()->popToViewController(m_setSPassContor, true);
}
