#pragma once

#include <QList>
#include <QWidget>

class FocusMark;

// The wizard's root view. Tab and Shift+Tab go round the controls a person
// sees on it at that moment (the buttons and fields of the shown page, or of
// a panel over it), top to bottom and left to right, and ring the one they
// reach; never to a control of a page out of sight. With no control in
// sight the keys stay where they are.
class WizardView : public QWidget
{
    Q_OBJECT

public:
    explicit WizardView(QWidget* parent = nullptr);

    // The controls in sight, in the order Tab visits them.
    QList<QWidget*> controlsInSight() const;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    FocusMark* m_mark;
};
