#pragma once

namespace platform {

// How a composer ended, numbered as the screens expect (sent is 2).
enum class MailComposeResult {
    Cancelled = 0,
    Saved = 1,
    Sent = 2, // handed to the mail program, which sends it
    Failed = 3,
};

} // namespace platform
