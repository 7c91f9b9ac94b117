#pragma once

#include "platform/mail/MailMessage.h"

#include <memory>

class AppCore;
class Logitem;

// An item as a mail: its stored name, note and live field values as an HTML
// body (names and values escaped), its live pictures attached in picture
// order as "velkin_<name>_<k>.png". A value or picture that does not decrypt
// is left out; a name that does not decrypt is "".
namespace ItemMail {

platform::MailMessage setEditLogMail(AppCore& core, const std::shared_ptr<Logitem>& item);
// The attachment name for the k-th picture: no "/" or control characters.
QString attachmentName(const QString& title, int k);

} // namespace ItemMail
