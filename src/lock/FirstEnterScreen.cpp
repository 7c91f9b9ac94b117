/*
 * Runs the form that takes a password twice and judges it. buildPanel() must have made the fields
 * before initData() fills them from the wizard's copies and becomes their delegate. From then on
 * the editing callbacks hide marks when typing starts, and show a verdict and store the text when
 * it ends. Return on the second field leads to enterApp(), which either stores both texts and
 * moves the wizard on or sends the focus back to a field.
 */
#include "lock/FirstEnterScreen.h"

#include "lock/FirstIntroductLogic.h"
#include "lock/FirstIntroductScreen.h"
#include "lock/LockLook.h"
#include "platform/app/Timer.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"

namespace {

platform::TextField* makePasswordField(QWidget* panel, const QString& name, const QString& placeholder, int top)
{
    auto* field = new platform::TextField(panel);
    field->setObjectName(name);
    field->setGeometry(20, top, 250, 40);
    field->setSecureTextEntry(true);
    styleLockField(field);
    field->setPlaceholder(placeholder);
    return field;
}

platform::ImageView* makeMark(QWidget* panel, int top)
{
    // The 22-point mark is centred on its 40-point field, hence the offset of 9: beside a field at
    // 50 it runs from 59 to 81.
    auto* mark = new platform::ImageView(platform::Image::named("mark_ok.png"), panel);
    mark->setHighlightedImage(platform::Image::named("mark_bad.png"));
    mark->setGeometry(280, top + 9, 22, 22);
    mark->hide();
    return mark;
}

// The text a copy keeps of a field: never none.
QString copyOf(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("") : text;
}

} // namespace

FirstEnterScreen::FirstEnterScreen(QObject* parent)
    : WizardFormScreen(parent)
{
}

void FirstEnterScreen::buildPanel(QWidget* panel)
{
    makeTitle(panel, QStringLiteral("Set your master password"));

    m_firstField = makePasswordField(panel, "firstField", QStringLiteral("Master password"), 50);
    m_firstImageV = makeMark(panel, 50);
    m_secondField = makePasswordField(panel, "secondField", QStringLiteral("Confirm master password"), 100);
    m_secondImageV = makeMark(panel, 100);
}

void FirstEnterScreen::showMark(platform::ImageView* mark, bool acceptable)
{
    mark->setHighlighted(!acceptable);
    mark->show();
}

void FirstEnterScreen::checkFirstField()
{
    showMark(m_firstImageV, FirstIntroductLogic::isFirstAcceptable(m_firstField->text()));
}

void FirstEnterScreen::checkSecondField()
{
    showMark(m_secondImageV, FirstIntroductLogic::isSecondAcceptable(m_firstField->text(), m_secondField->text()));
}

void FirstEnterScreen::initData()
{
    // Asking for the view first gets it loaded, since the fields are null until the panel has been
    // built.
    view();
    FirstIntroductLogic& copies = m_firstIntroController->logic();
    m_firstField->setText(copyOf(copies.firstStr()));
    m_firstField->setDelegate(this);
    m_firstField->becomeFirstResponder();
    m_secondField->setText(copyOf(copies.secondStr()));
    m_secondField->setDelegate(this);
    m_firstImageV->hide();
    m_secondImageV->hide();
}

void FirstEnterScreen::textFieldDidBeginEditing(platform::TextField* textField)
{
    if (textField == m_firstField)
        m_firstImageV->hide();
    // The second verdict depends on both texts, so editing either field makes it stale; the first
    // depends on its own text only.
    m_secondImageV->hide();
}

void FirstEnterScreen::textFieldDidEndEditing(platform::TextField* textField)
{
    // Editing can end with no wizard attached, and then there are no copies to update.
    if (!m_firstIntroController)
        return;
    FirstIntroductLogic& copies = m_firstIntroController->logic();
    if (textField == m_firstField) {
        checkFirstField();
        copies.setFirstStr(copyOf(textField->text()));
    } else if (textField == m_secondField) {
        checkSecondField();
        copies.setSecondStr(copyOf(textField->text()));
    }
}

bool FirstEnterScreen::textFieldShouldReturn(platform::TextField* textField)
{
    if (textField == m_firstField) {
        m_firstField->resignFirstResponder();
        m_secondField->becomeFirstResponder();
    } else {
        enterApp();
    }
    return true;
}

void FirstEnterScreen::enterApp()
{
    const QString first = m_firstField->text();
    const QString second = m_secondField->text();
    if (FirstIntroductLogic::isSecondAcceptable(first, second)) {
        FirstIntroductLogic& copies = m_firstIntroController->logic();
        copies.setFirstStr(first);
        copies.setSecondStr(second);
        turnToNextPage();
        // The page turn gets 0.3 seconds before a() settles the strip; a() tests the wizard
        // pointer again because it runs later.
        platform::Timer::performAfterDelay(0.3, this, [this] { a(); });
        return;
    }
    checkFirstField();
    checkSecondField();
    // With a good first entry only the confirmation has to be retyped, so it alone is cleared.
    // Otherwise the focus returns to the first field and both texts stay.
    if (FirstIntroductLogic::isFirstAcceptable(first)) {
        m_firstField->resignFirstResponder();
        m_secondField->becomeFirstResponder();
        m_secondField->setText(QStringLiteral(""));
    } else {
        m_secondField->resignFirstResponder();
        m_firstField->becomeFirstResponder();
    }
}

void FirstEnterScreen::a()
{
    if (m_firstIntroController)
        m_firstIntroController->doSrcoll(false);
}
