#pragma once

#include "edit/getNoteDelegate.h"
#include "platform/ui/DelegatePointer.h"
#include "platform/ui/ViewController.h"

class QPlainTextEdit;

// What the phone and tablet note editors share: a text view that starts
// from the note and takes the keyboard; Done hands the whole text back and
// closes, Cancel closes without a result.
class NoteScreen : public platform::ViewController
{
    Q_OBJECT

public:
    QString noteStr() const { return m_noteStr; }
    void setNoteStr(const QString& note) { m_noteStr = note; }
    getNoteDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(getNoteDelegate* delegate) { m_delegate = delegate; }
    QPlainTextEdit* noteView() { view(); return m_noteView; }

    void done();
    virtual void back() = 0;

protected:
    explicit NoteScreen(QObject* parent);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // The top of the text view below the device's own bar.
    virtual int textTop() const { return 0; }

private:
    QString m_noteStr;
    platform::DelegatePointer<getNoteDelegate> m_delegate;
    QPlainTextEdit* m_noteView = nullptr;
};
