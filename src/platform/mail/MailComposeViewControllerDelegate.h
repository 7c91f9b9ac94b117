#pragma once

#include "platform/mail/MailComposeResult.h"

#include <QString>

namespace platform {

class MailComposeViewController;

// Hears how a composer ended; the delegate dismisses it.
class MailComposeViewControllerDelegate
{
public:
    virtual ~MailComposeViewControllerDelegate() = default;

    // error is empty unless result is Failed.
    virtual void mailComposeController(MailComposeViewController* controller, MailComposeResult result,
                                       const QString& error) = 0;
};

} // namespace platform
