#pragma once

#include "lock/security/ChageMPssLogic.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class LockServices;

class PassSecurityController;
class QLabel;

namespace platform {
class TextField;
}

// One step of changing the master password: the old password, the new one,
// the new one again, the hint. Each step is a new screen pushed on the
// Security screen's stack; Cancel returns there from any step storing
// nothing, and the last step saves the change and returns.
class ChageMPssController : public platform::ViewController, public platform::TextFieldDelegate
{
    Q_OBJECT

public:
    explicit ChageMPssController(LockServices& lock, QObject* parent = nullptr);

    int selIndex() const { return m_logic.selIndex(); }
    void setSelIndex(int step) { m_logic.setSelIndex(step); }
    const ChageMPssLogic& logic() const { return m_logic; }
    PassSecurityController* passCancleController() const;
    void setPassCancleController(PassSecurityController* controller);

    QLabel* nextLbel() const { return m_nextLbel; }
    platform::TextField* inputField() const { return m_inputField; }
    QLabel* tipLbel() const { return m_tipLbel; }

    void initData();
    void next();
    void back();
    bool checkIsOldPassword() const;

    void viewDidLoad() override;

    void textFieldDidBeginEditing(platform::TextField* textField) override;
    bool textFieldShouldReturn(platform::TextField* textField) override;

protected:
    void loadView() override;
    // The tablet's title bar; none on phones.
    virtual QWidget* makeTitleBar() { return nullptr; }
    virtual ChageMPssController* makeStep() { return new ChageMPssController(m_lock); }
    virtual bool focusesOnLoad() const { return true; }

private:
    void pushStep(int step);
    void showSaveFailure(const QString& reason);

    ChageMPssLogic m_logic;

protected:
    LockServices& m_lock;
    QPointer<PassSecurityController> m_passCancleController;
    QLabel* m_nextLbel = nullptr;
    platform::TextField* m_inputField = nullptr;
    QLabel* m_tipLbel = nullptr;
};
