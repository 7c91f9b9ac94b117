/*
 * Runs one screen of the master-password change and moves between the steps. The entry goes to the
 * step's logic together with the Security screen's logic, which carries the new password from
 * screen to screen; the outcome decides whether this screen shows an error, pushes the following
 * step, pops back or raises an alert. The step index has to be set before the view loads, because
 * the prompt, error text, button title and masking are taken from it at that point.
 */
#include "lock/security/ChageMPssController.h"

#include "lock/LockServices.h"
#include "shared/AlertRegistry.h"
#include "lock/security/PassSecurityController.h"
#include "lock/security/SecurityLook.h"
#include "shared/Theme.h"
#include "platform/app/Timer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextField.h"

#include <QLabel>
#include <QVBoxLayout>

ChageMPssController::ChageMPssController(LockServices& lock, QObject* parent)
    : platform::ViewController(parent)
    , m_logic(lock)
    , m_lock(lock)
{
}

PassSecurityController* ChageMPssController::passCancleController() const
{
    return m_passCancleController;
}

void ChageMPssController::setPassCancleController(PassSecurityController* controller)
{
    m_passCancleController = controller;
}

void ChageMPssController::loadView()
{
    auto* view = new QWidget;
    QVBoxLayout* column = SecurityLook::makeScreenColumn(m_lock.screens().theme, view, makeTitleBar());

    auto* form = new QVBoxLayout;
    form->setContentsMargins(20, 30, 20, 20);
    form->setSpacing(12);
    m_nextLbel = new QLabel;
    m_nextLbel->setObjectName("nextLbel");
    m_nextLbel->setFont(platform::Font::named("HelveticaNeue-Light", 17));
    m_nextLbel->setStyleSheet(QStringLiteral("color: white;"));
    m_inputField = new platform::TextField;
    m_inputField->setObjectName("inputField");
    m_inputField->setFont(platform::Font::named("HelveticaNeue-Light", 17));
    m_inputField->setMinimumHeight(36);
    m_inputField->setTextColor(platform::Color::white());
    m_inputField->setStyleSheet(QStringLiteral("background: rgba(56, 56, 56, 153); border: none; padding: 0 8px;"));
    m_tipLbel = new QLabel;
    m_tipLbel->setObjectName("tipLbel");
    m_tipLbel->setFont(platform::Font::named("HelveticaNeue-Light", 15));
    m_tipLbel->setStyleSheet(QStringLiteral("color: rgb(255, 80, 80);"));
    form->addWidget(m_nextLbel);
    form->addWidget(m_inputField);
    form->addWidget(m_tipLbel);
    form->addStretch(1);
    column->addLayout(form, 1);
    setView(view);
    // As delegate, this class hears when editing starts, which hides the error, and when Return is
    // pressed, which advances the step.
    m_inputField->setDelegate(this);
}

void ChageMPssController::viewDidLoad()
{
    navigationItem()->setTitle(QStringLiteral("Change Master Psd"));
    auto* cancel = new platform::BarButtonItem(QStringLiteral("Cancel"), [this] { back(); });
    cancel->setStyle(platform::BarButtonItem::Style::Plain);
    navigationItem()->setLeftBarButtonItem(cancel);
    navigationItem()->setHidesBackButton(true);
    // The title is read here from the step index: Next for steps 0 to 2, Done for step 3. A later
    // change of index would not reach the button.
    auto* forward = new platform::BarButtonItem(m_logic.nextTitle(), [this] { next(); });
    forward->setStyle(platform::BarButtonItem::Style::Plain);
    navigationItem()->setRightBarButtonItem(forward);
    initData();
}

void ChageMPssController::initData()
{
    // The error text is put in place now but kept hidden, so next() only has to show the label.
    m_tipLbel->hide();
    m_tipLbel->setText(m_logic.error());
    m_nextLbel->setText(m_logic.prompt());
    m_inputField->setText(QStringLiteral(""));
    // Passwords are hidden as typed; the hint is not.
    m_inputField->setSecureTextEntry(selIndex() != ChageMPssLogic::Hint);
    // The tablet subclass answers false and takes the focus when its view is about to appear.
    if (focusesOnLoad())
        m_inputField->becomeFirstResponder();
}

bool ChageMPssController::checkIsOldPassword() const
{
    return m_logic.checkIsOldPassword(m_inputField->text());
}

void ChageMPssController::next()
{
    // The pointer is weak and reads null once the Security screen is destroyed. Without that
    // screen there is nowhere to keep the new password, so the entry is ignored.
    if (!m_passCancleController)
        return;
    // The Security screen's logic is passed by reference: what step 1 stores in it is compared at
    // step 2 and saved at step 3.
    const ChageMPssLogic::Outcome outcome = m_logic.next(m_inputField->text(), m_passCancleController->logic());
    switch (outcome.kind) {
    case ChageMPssLogic::Outcome::ShowError:
        // A wrong old password or a failed repeat empties the field; a refused empty password has
        // nothing to clear.
        if (outcome.clearField)
            m_inputField->setText(QStringLiteral(""));
        m_tipLbel->show();
        break;
    case ChageMPssLogic::Outcome::NextStep:
        // Step 1 pushes step 2, for example. The hint step never answers NextStep, so the index
        // stops at 3.
        pushStep(selIndex() + 1);
        break;
    case ChageMPssLogic::Outcome::Finished:
        back();
        break;
    case ChageMPssLogic::Outcome::SaveFailed:
        showSaveFailure(outcome.reason);
        break;
    }
}

void ChageMPssController::pushStep(int step)
{
    if (!navigationController())
        return;
    // Made through the virtual makeStep, so a tablet step is followed by a tablet step. Index and
    // Security screen are set before the push because the new view depends on both.
    ChageMPssController* following = makeStep();
    following->setSelIndex(step);
    following->setPassCancleController(m_passCancleController);
    navigationController()->pushViewController(following, true);
}

void ChageMPssController::back()
{
    // Pops straight to the Security screen, however many steps lie above it.
    if (navigationController() && m_passCancleController)
        navigationController()->popToViewController(m_passCancleController, true);
}

void ChageMPssController::showSaveFailure(const QString& reason)
{
    QString message = QStringLiteral("The change could not be saved. Your old password still works.");
    // An empty password is refused without a reason; the message then stands without the extra
    // paragraph.
    if (!reason.isEmpty())
        message += QStringLiteral("\n\n%1").arg(reason);
    auto* alert = new platform::AlertView(QStringLiteral("Password Not Changed"), message, nullptr, QStringLiteral("OK"));
    alert->show();
    m_lock.screens().alerts.setClose_PopView(alert);
}

void ChageMPssController::textFieldDidBeginEditing(platform::TextField*)
{
    m_tipLbel->hide();
}

bool ChageMPssController::textFieldShouldReturn(platform::TextField*)
{
    // Same as pressing the right-hand button, but 0.3 seconds later; the text is read when the
    // delay ends, not when Return is pressed.
    platform::Timer::performAfterDelay(0.3, this, [this] { next(); });
    return true;
}
