#pragma once

#include <QString>

class LockServices;

// The first-launch wizard's state and rules, shared by the phone and tablet
// wizards and their password and hint pages: the copies of the three fields
// (none until a page writes them), the page under a scroll offset and the
// completion that creates the settings row.
class FirstIntroductLogic
{
public:
    static constexpr int PageCount = 6;
    static constexpr int PasswordPage = 3;
    static constexpr int HintPage = 4;

    QString firstStr() const { return m_firstStr; }
    void setFirstStr(const QString& text) { m_firstStr = text; }
    QString secondStr() const { return m_secondStr; }
    void setSecondStr(const QString& text) { m_secondStr = text; }
    QString hintStr() const { return m_hintStr; }
    void setHintStr(const QString& text) { m_hintStr = text; }

    // The page shown once the strip has moved half a page.
    static int pageForOffset(double offsetX, double pageWidth);

    // A first password: any text but the empty one.
    static bool isFirstAcceptable(const QString& first);
    // A confirmation: acceptable and equal to the first, letter for letter.
    static bool isSecondAcceptable(const QString& first, const QString& second);

    bool canStart() const { return isSecondAcceptable(m_firstStr, m_secondStr); }
    // Creates the settings row with the password and hint, and keeps the
    // password in memory. Only when canStart(). False, with nothing kept,
    // when the row could not be saved (the store tells the person).
    bool start(LockServices& lock) const;

private:
    QString m_firstStr;
    QString m_secondStr;
    QString m_hintStr;
};
