#pragma once

#include "lock/FirstIntroductScreen.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class QLabel;

// A form page of the first-launch wizard: it keeps its copies of the fields
// in the wizard and turns the wizard to the next page once done.
class WizardFormScreen : public platform::ViewController, public platform::TextFieldDelegate
{
    Q_OBJECT

public:
    FirstIntroductScreen* firstIntroController() const { return m_firstIntroController; }
    void setFirstIntroController(FirstIntroductScreen* wizard) { m_firstIntroController = wizard; }

protected:
    explicit WizardFormScreen(QObject* parent = nullptr);

    // The page's title at the top of its panel.
    static QLabel* makeTitle(QWidget* panel, const QString& text);
    // Moves the wizard on to its next page, animated.
    void turnToNextPage();

    QPointer<FirstIntroductScreen> m_firstIntroController;
};
