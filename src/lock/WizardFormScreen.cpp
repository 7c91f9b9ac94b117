/*
 * Gives the wizard's form pages a common title label and the move to the next page, which works
 * through the wizard given to setFirstIntroController().
 */
#include "lock/WizardFormScreen.h"

#include "platform/ui/Font.h"
#include "platform/ui/PageControl.h"

#include <QLabel>

WizardFormScreen::WizardFormScreen(QObject* parent)
    : platform::ViewController(parent)
{
}

QLabel* WizardFormScreen::makeTitle(QWidget* panel, const QString& text)
{
    auto* title = new QLabel(text, panel);
    title->setGeometry(20, 0, 280, 40);
    title->setFont(platform::Font::named("HelveticaNeue-Light", 20));
    title->setStyleSheet("color: rgb(19, 216, 207);");
    return title;
}

void WizardFormScreen::turnToNextPage()
{
    platform::PageControl* pages = m_firstIntroController->pageControl();
    // The page number has to change before doSrcoll(), which takes no page of its own.
    pages->setCurrentPage(pages->currentPage() + 1);
    m_firstIntroController->doSrcoll(true);
}
