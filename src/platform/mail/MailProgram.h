#pragma once

#include <QString>

#include <functional>

namespace platform {

// The desktop's mail program, reached through the XDG tools.
class MailProgram
{
public:
    // Starts the mail program on a message file; false when nothing started.
    using Launcher = std::function<bool(const QString& emlPath)>;

    // Whether a mail program is registered: xdg-mime names a default program
    // for message files or for mailto links. The setting "MailCanSend"
    // (true or false), when present, answers instead.
    static bool canSendMail();
    // Hands a message file to the mail program (xdg-open, unless a launcher
    // was set); false when xdg-open is missing or says it opened nothing.
    static bool open(const QString& emlPath);
    // Tests see the hand-over here instead of a program starting; an empty
    // launcher puts xdg-open back.
    static void setLauncher(Launcher launcher);
    // How long open() waits for xdg-open to fail before taking it as
    // started (1.5 s); a loaded test machine needs longer.
    static void setAnswerWait(int milliseconds);
};

} // namespace platform
