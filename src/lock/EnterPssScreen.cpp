/*
 * Shows the master-password entry and the lock-out countdown, and turns each outcome from
 * EnterPssLogic into what the user sees. A subclass calls buildPanel from loadView, since
 * viewDidLoad and initData use the widgets made there. Entry and countdown share one area and are
 * swapped by alpha. The logic object owns the counters and the timer; its signals update the
 * countdown and bring the entry back.
 */
#include "lock/EnterPssScreen.h"

#include "lock/LockHost.h"
#include "lock/LockServices.h"
#include "shared/AlertRegistry.h"
#include "lock/LockLook.h"
#include "platform/app/Timer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewAnimation.h"

#include <QLabel>

using platform::ViewAnimation;

EnterPssScreen::EnterPssScreen(LockServices& lock, QObject* parent)
    : platform::ViewController(parent)
    , m_lock(lock)
    , m_logic(lock)
{
    // The label does not exist yet at this point. That holds because the wait timer starts only
    // from initData, which loads the view first, or from an entry made on the built screen.
    connect(&m_logic, &EnterPssLogic::countdownChanged, this, [this](const QString& text) {
        m_showTimeLbel->setText(text);
    });
    connect(&m_logic, &EnterPssLogic::lockOutEnded, this, &EnterPssScreen::endLockOutLook);
}

// m_inputView and m_lockView get the same rectangle below the logo, so one must be transparent
// while the other shows.
void EnterPssScreen::buildPanel(QWidget* panel)
{
    auto* logo = new platform::ImageView(platform::Image::named("lock_logo.png"), panel);
    logo->setGeometry(120, 0, 80, 80);

    m_inputView = new QWidget(panel);
    m_inputView->setGeometry(0, 90, PanelWidth, PanelHeight - 90);

    m_enterField = new platform::TextField(m_inputView);
    m_enterField->setObjectName("enterField");
    m_enterField->setGeometry(20, 0, 230, 44);
    m_enterField->setSecureTextEntry(true);
    styleLockField(m_enterField);

    m_goBtn = new platform::Button(m_inputView);
    m_goBtn->setObjectName("goBtn");
    m_goBtn->setGeometry(258, 0, 44, 44);
    m_goBtn->setImage(platform::Image::named("enter_btn.png"));
    // The Selected state carries the disabled picture; setEnterEnabled relies on this to grey the
    // button.
    m_goBtn->setImage(platform::Image::named("enter_btn_disabled.png"), platform::Button::State::Selected);

    m_hinitLbel = new QLabel(m_inputView);
    m_hinitLbel->setObjectName("hinitLbel");
    m_hinitLbel->setGeometry(20, 54, 280, 40);
    m_hinitLbel->setWordWrap(true);
    m_hinitLbel->setFont(platform::Font::named("HelveticaNeue-Light", 15));
    m_hinitLbel->setStyleSheet("color: rgb(191, 191, 191);");

    m_lockView = new QWidget(panel);
    m_lockView->setGeometry(0, 90, PanelWidth, PanelHeight - 90);
    auto* waitImage = new platform::ImageView(platform::Image::named("lock_wait.png"), m_lockView);
    waitImage->setGeometry(140, 0, 40, 40);
    auto* waitLabel = new QLabel(QStringLiteral("Too many wrong attempts. Try again in"), m_lockView);
    waitLabel->setGeometry(0, 46, PanelWidth, 24);
    waitLabel->setAlignment(Qt::AlignCenter);
    waitLabel->setFont(platform::Font::named("HelveticaNeue-Light", 15));
    waitLabel->setStyleSheet("color: rgb(191, 191, 191);");
    m_showTimeLbel = new QLabel(m_lockView);
    m_showTimeLbel->setObjectName("showTimeLbel");
    m_showTimeLbel->setGeometry(0, 74, PanelWidth, 48);
    m_showTimeLbel->setAlignment(Qt::AlignCenter);
    m_showTimeLbel->setFont(platform::Font::named("HelveticaNeue-Light", 40));
    m_showTimeLbel->setStyleSheet("color: rgb(19, 216, 207);");
    ViewAnimation::setAlpha(m_lockView, 0);
}

void EnterPssScreen::viewDidLoad()
{
    m_enterField->setPlaceholder(QStringLiteral("Enter your master password."));
    m_enterField->setPlaceholderColor(platform::Color::grey(79));
    fitPlaceholder(m_enterField);
    m_enterField->setDelegate(this);
    connect(m_goBtn, &platform::Button::clicked, this, &EnterPssScreen::enterApp);
}

void EnterPssScreen::viewWillAppear(bool animated)
{
    Q_UNUSED(animated)
    initData();
}

// Interaction and picture are switched together, and isEnterEnabled asks for both, so change the
// button's state only through here.
void EnterPssScreen::setEnterEnabled(bool enabled)
{
    m_goBtn->setUserInteractionEnabled(enabled);
    m_goBtn->setSelected(!enabled);
}

bool EnterPssScreen::isEnterEnabled() const
{
    return m_goBtn->isUserInteractionEnabled() && !m_goBtn->isSelected();
}

// Puts the screen back to a blank entry on each appearance, then lets the logic decide whether a
// lock-out is still running. The hint text is loaded but stays hidden until a wrong entry.
void EnterPssScreen::initData()
{
    // Loads the view if needed, so the widgets below exist.
    view();
    setEnterEnabled(false);
    m_enterField->clear();
    m_hinitLbel->hide();
    ViewAnimation::setAlpha(m_inputView, 1);
    ViewAnimation::setAlpha(m_lockView, 0);
    m_hinitLbel->setText(m_logic.hint());

    if (m_logic.initData()) {
        // The first countdown text comes with the timer's first tick, a second later; until then
        // the label stays empty rather than showing an old time.
        m_showTimeLbel->clear();
        ViewAnimation::setAlpha(m_lockView, 1);
        m_enterField->resignFirstResponder();
        ViewAnimation::setAlpha(m_inputView, 0);
        return;
    }

    // A one-time flag: this appearance leaves the keyboard down and resets the flag, so the next
    // one takes the focus again.
    if (m_lock.state().isLiteBack()) {
        m_enterField->resignFirstResponder();
        m_lock.state().setIsLiteBack(0);
    } else {
        m_enterField->becomeFirstResponder();
    }
    ViewAnimation::setAlpha(m_lockView, 0);
    ViewAnimation::setAlpha(m_inputView, 1);
}

void EnterPssScreen::enterApp()
{
    const EnterPssLogic::Outcome outcome = m_logic.enterApp(m_enterField->text());
    switch (outcome.kind) {
    // Nothing to show: Ignored means empty text, no settings row or a running lock-out, and after
    // Erased the logic has already sent the host to its introduction.
    case EnterPssLogic::Outcome::Ignored:
    case EnterPssLogic::Outcome::Erased:
        return;
    case EnterPssLogic::Outcome::Unlocked:
        m_enterField->resignFirstResponder();
        // The host refreshes while this view still covers it. finishUnlock comes last because the
        // rating prompt and the cloud sync belong after the lock screen is gone.
        m_lock.host().refreshAfterUnlock();
        removeViewFromSuperview();
        m_logic.finishUnlock();
        return;
    case EnterPssLogic::Outcome::Wrong:
        showWrongEntry(outcome);
        return;
    }
}

// Also reached when the entry could not be counted; the outcome then has no warning and no
// lock-out, so only the hint appears and the field is emptied.
void EnterPssScreen::showWrongEntry(const EnterPssLogic::Outcome& outcome)
{
    m_hinitLbel->setText(m_logic.hint());
    m_hinitLbel->show();
    m_enterField->clear();
    setEnterEnabled(false);
    // One entry can bring both a warning and a lock-out: with six wrong entries before it, the
    // erase warning says 3 times are left, and the same entry may use up the attempt limit. The
    // notice has to come first so that startLockOutLook can close it.
    if (!outcome.warning.isEmpty())
        showNotice(outcome.warning);
    if (outcome.lockOutStarted)
        startLockOutLook();
}

void EnterPssScreen::showNotice(const QString& message)
{
    auto* alert = new platform::AlertView(QStringLiteral("Notice"), message, nullptr, QStringLiteral("OK"));
    alert->show();
    // Registering the alert lets closeModalView find it later.
    m_lock.screens().alerts.setClose_PopView(alert);
}

void EnterPssScreen::startLockOutLook()
{
    m_enterField->resignFirstResponder();
    ViewAnimation::animate(1.0, [this] {
        ViewAnimation::setAlpha(m_inputView, 0);
        ViewAnimation::setAlpha(m_lockView, 1);
    });
    // A warning raised by the same entry does not stay over the countdown.
    m_lock.screens().alerts.closeModalView();
    // Removes the time left from an earlier lock-out while the countdown fades in and waits for
    // its first tick.
    m_showTimeLbel->clear();
}

// Runs on lockOutEnded, after the logic has given the attempts back and stopped its timer, so a
// new entry is accepted at once. The hint is left showing, unlike in initData.
void EnterPssScreen::endLockOutLook()
{
    m_enterField->clear();
    m_enterField->becomeFirstResponder();
    ViewAnimation::animate(1.0, [this] {
        ViewAnimation::setAlpha(m_inputView, 1);
        ViewAnimation::setAlpha(m_lockView, 0);
    });
}

// Called before the edit is applied, so the field still holds the old text: "a" with an empty
// replacement disables the button, while an empty field receiving "a" enables it. Every edit is
// allowed.
bool EnterPssScreen::textField_shouldChangeCharactersInRange_replacementString(platform::TextField* textField,
                                                                              platform::TextRange range,
                                                                              const QString& replacement)
{
    Q_UNUSED(range)
    setEnterEnabled(EnterPssLogic::enterEnabledAfterEdit(textField->text(), replacement));
    return true;
}

// Return does not look at the button's state; enterApp reads the field when the 0.3 seconds are
// over, and the logic ignores an empty text.
bool EnterPssScreen::textFieldShouldReturn(platform::TextField* textField)
{
    Q_UNUSED(textField)
    platform::Timer::performAfterDelay(0.3, this, [this] { enterApp(); });
    return true;
}
