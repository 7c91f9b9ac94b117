/*
 * Edits the optional hint and copies it into the wizard's FirstIntroductLogic, from which start()
 * later saves it. The field is filled from that copy in initData() and written back when editing
 * ends or Return is pressed.
 */
#include "lock/HintSetScreen.h"

#include "lock/FirstIntroductLogic.h"
#include "lock/FirstIntroductScreen.h"
#include "lock/LockLook.h"
#include "platform/ui/Color.h"
#include "platform/ui/TextField.h"

HintSetScreen::HintSetScreen(QObject* parent)
    : WizardFormScreen(parent)
{
}

void HintSetScreen::buildPanel(QWidget* panel)
{
    makeTitle(panel, QStringLiteral("Password hint"));

    m_hintField = new platform::TextField(panel);
    m_hintField->setObjectName("hintField");
    m_hintField->setGeometry(20, 50, 280, 40);
    styleLockField(m_hintField);
}

void HintSetScreen::viewDidLoad()
{
    m_hintField->setPlaceholder(QStringLiteral("option"));
    m_hintField->setPlaceholderColor(platform::Color::grey(79));
}

void HintSetScreen::initData()
{
    // Called for its effect, not its result: the field is null until buildPanel() has run.
    view();
    const QString hint = m_firstIntroController->logic().hintStr();
    m_hintField->setText(hint.isEmpty() ? QStringLiteral("") : hint);
    m_hintField->setDelegate(this);
    m_hintField->becomeFirstResponder();
}

void HintSetScreen::textFieldDidEndEditing(platform::TextField* textField)
{
    // Editing can end while no wizard is set; the text is then not copied.
    if (m_firstIntroController)
        m_firstIntroController->logic().setHintStr(textField->text().isEmpty() ? QStringLiteral("") : textField->text());
}

bool HintSetScreen::textFieldShouldReturn(platform::TextField* textField)
{
    Q_UNUSED(textField)
    enterApp();
    return true;
}

void HintSetScreen::enterApp()
{
    // Stores the hint before the page turns, without waiting for editing to end. An emptied field
    // is stored by textFieldDidEndEditing().
    if (!m_hintField->text().isEmpty())
        m_firstIntroController->logic().setHintStr(m_hintField->text());
    turnToNextPage();
}
