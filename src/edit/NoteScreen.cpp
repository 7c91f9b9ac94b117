/*
 * Builds and runs the text view shared by both note editors. The note is copied into the view
 * once, in viewDidLoad, so setNoteStr has to come before the view loads; later typing lives only
 * in the view, where done reads it.
 */
#include "edit/NoteScreen.h"

#include "platform/app/Timer.h"
#include "platform/ui/Font.h"

#include <QPlainTextEdit>
#include <QPointer>

NoteScreen::NoteScreen(QObject* parent)
    : ViewController(parent)
{
}

void NoteScreen::loadView()
{
    auto* root = new QWidget;
    root->resize(320, 300);
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(38, 38, 38));
    root->setPalette(palette);
    m_noteView = new QPlainTextEdit(root);
    m_noteView->setObjectName(QStringLiteral("noteView"));
    m_noteView->setFont(platform::Font::named(QStringLiteral("HelveticaNeue-Light"), 17));
    m_noteView->setStyleSheet(QStringLiteral("background: transparent; color: white; border: none;"));
    setView(root);
}

void NoteScreen::viewDidLoad()
{
    m_noteView->setPlainText(m_noteStr);
    // The text takes the keyboard once the editor stands on screen.
    QPointer<QPlainTextEdit> note = m_noteView;
    // Runs after the current event; the guarded pointer turns null if the editor is destroyed
    // before then.
    platform::Timer::performAfterDelay(0, this, [note] {
        if (!note)
            return;
        note->moveCursor(QTextCursor::End);
        note->setFocus(Qt::OtherFocusReason);
    });
    viewDidLayoutSubviews();
}

void NoteScreen::viewDidLayoutSubviews()
{
    // Leaves 8 pixels on each side: a 320 by 300 view with textTop 44 gives a text 304 wide and
    // 240 high, starting at 52.
    if (m_noteView)
        m_noteView->setGeometry(8, textTop() + 8, view()->width() - 16, view()->height() - textTop() - 16);
}

void NoteScreen::done()
{
    // The text is handed over before back starts closing the screen. Without a delegate it just
    // closes.
    if (getNoteDelegate* delegate = m_delegate.get())
        delegate->doSaveNoteDelegate(noteView()->toPlainText());
    back();
}
