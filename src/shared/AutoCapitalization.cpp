/*
 * Turns typed lower-case letters into capitals by filtering a text field's key presses. The filter
 * holds back the original press and sends the field a new one carrying the upper-case text. It is
 * a direct child of the field and holds the mode, so installing again finds it and only changes
 * the mode.
 */
#include "shared/AutoCapitalization.h"

#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace AutoCapitalization {

namespace {

// Whether a letter typed at position starts a word (1) or a sentence (2).
bool startsUnit(const QString& text, int position, int type)
{
    if (position == 0)
        return true;
    const QChar before = text.at(position - 1);
    if (type == 1)
        return before.isSpace();
    // A sentence needs both the space and the mark before it: a letter typed after "Hi. " is
    // raised, one typed after "3." is not. Trimming lets several spaces follow the mark.
    const QString head = text.left(position).trimmed();
    return before.isSpace() && (head.endsWith('.') || head.endsWith('!') || head.endsWith('?'));
}

class Capitalizer : public QObject
{
    Q_OBJECT

public:
    Capitalizer(platform::TextField* field, int type)
        : QObject(field)
        , m_field(field)
        , m_type(type)
    {
    }

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_field || event->type() != QEvent::KeyPress || m_type == 0)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // With text selected, the cursor need not be where the letter will land, so the press goes
        // through unchanged.
        if (text.size() != 1 || !text.at(0).isLower() || m_field->hasSelectedText() ||
            !startsUnit(m_field->text(), m_field->cursorPosition(), m_type))
            return false;
        QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper(), key->isAutoRepeat());
        // The new press passes through this filter too, but its text is no longer lower case, so
        // it reaches the field instead of looping. Returning true then stops the original, which
        // would type the letter twice.
        QCoreApplication::sendEvent(m_field, &upper);
        return true;
    }

private:
    platform::TextField* m_field;
    int m_type;
};

} // namespace

void install(platform::TextField* field, int type)
{
    if (auto* existing = field->findChild<Capitalizer*>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->setType(type);
        return;
    }
    field->installEventFilter(new Capitalizer(field, type));
}

} // namespace AutoCapitalization

#include "AutoCapitalization.moc"
