// The item editor's actions on shown values (copy, open, open in the system
// browser) and the item's e-mail.
#include "edit/EditLogItemControllerBase.h"

#include "core/model/Category_Plinvo.h"
#include "edit/ItemMail.h"
#include "edit/ValueMenu.h"
#include "edit/WebAddress.h"
#include "shared/AlertRegistry.h"
#include "platform/app/Analytics.h"
#include "platform/mail/MailComposeViewController.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/SchemeHandlers.h"

#include <QLabel>

namespace {

// The fill mode of the built-in categories whose items the browser fills.
int selectModeOf(const std::shared_ptr<Category_Plinvo>& category)
{
    // Only built-in categories count: one that merely bears the same name gives -1, as does a
    // missing category.
    if (!category || category->isDefault() != 1)
        return -1;
    // The position in this list is the fill mode itself, so the order must stay; a name not in it
    // gives -1 from indexOf.
    const QStringList filled{QStringLiteral("Website"), QStringLiteral("Credit Card"), QStringLiteral("Contact")};
    return int(filled.indexOf(category->categoryName()));
}

} // namespace

void EditLogItemControllerBase::showValueMenu(QLabel* label, bool withOpen)
{
    // The menu belongs to view mode; while editing, the call does nothing.
    if (!m_logic.isViewMode() || !label)
        return;
    // The choice arrives later through the menu's signal, so the label is kept for Copy, Open and
    // OpenInSafari to read their text from.
    m_actionLbel = label;
    QStringList items{QStringLiteral("Copy")};
    if (withOpen)
        items << QStringLiteral("Open") << QStringLiteral("Open in safari");
    ValueMenu* menu = ValueMenu::showFor(label, items, view());
    connect(menu, &ValueMenu::chosen, this, [this](int index) {
        // The index follows the order of items above; without the two open entries only 0 can be
        // chosen.
        if (index == 0)
            Copy();
        else if (index == 1)
            Open();
        else
            OpenInSafari();
    });
}

void EditLogItemControllerBase::goWeb(QLabel* label)
{
    showValueMenu(label, true);
}

void EditLogItemControllerBase::labelCopyOnly(QLabel* label)
{
    showValueMenu(label, false);
}

void EditLogItemControllerBase::Copy()
{
    // The text is read from the label at the moment of the choice. Without a pasteboard function
    // nothing is copied.
    if (m_actionLbel && m_edit.copyToClipboard)
        m_edit.copyToClipboard(m_actionLbel->text());
}

// A separate virtual step, so that a subclass can clear its own screens away first and then call
// this one.
void EditLogItemControllerBase::openBrowser(const QUrl& url, const std::shared_ptr<Logitem>& item, int selectMode)
{
    if (m_edit.openInBrowser)
        m_edit.openInBrowser(url, item, selectMode);
}

// Only web addresses go to the built-in browser, with the item when its
// category is one the browser fills.
void EditLogItemControllerBase::Open()
{
    if (!m_actionLbel)
        return;
    const std::optional<QUrl> url = webAddress(m_actionLbel->text());
    if (!url)
        return;
    const int mode = selectModeOf(m_logic.editCategory);
    // For a category outside the list the mode is -1 and the item is withheld, so the page opens
    // without being filled.
    openBrowser(*url, mode >= 0 ? m_logic.editLogItem : nullptr, mode);
}

// Only web addresses leave the app for the system browser.
void EditLogItemControllerBase::OpenInSafari()
{
    if (!m_actionLbel)
        return;
    if (const std::optional<QUrl> url = webAddress(m_actionLbel->text()))
        platform::SchemeHandlers::openURL(*url);
}

void EditLogItemControllerBase::doMail()
{
    if (!m_logic.editLogItem || !m_edit.appMailController)
        return;
    // Checked before the slot is touched, so the composer held there stays when no mail can be
    // sent.
    if (!platform::MailComposeViewController::canSendMail()) {
        auto* alert = new platform::AlertView(QStringLiteral("No Mail Accounts"),
                                              QStringLiteral("Please set up a mail account in order to send mail."),
                                              nullptr, QStringLiteral("OK"));
        alert->show();
        m_edit.screens.alerts.setClose_PopView(alert);
        return;
    }
    // A fresh composer for each mail.
    if (m_edit.setAppMailController)
        m_edit.setAppMailController(nullptr);
    // With the slot just emptied the getter makes a new composer; a held one could still carry the
    // subject and attachments of an earlier mail.
    platform::MailComposeViewController* composer = m_edit.appMailController();
    const platform::MailMessage message = ItemMail::setEditLogMail(m_logic.core(), m_logic.editLogItem);
    composer->setSubject(message.subject);
    composer->setMessageBody(message.body, message.bodyIsHTML);
    for (const platform::MailAttachment& attachment : message.attachments)
        composer->addAttachmentData(attachment.data, attachment.mimeType, attachment.fileName);
    // Set before the composer is shown, so that its result reaches mailComposeController below.
    composer->setMailComposeDelegate(this);
    presentModal(composer);
}

void EditLogItemControllerBase::mailComposeController(platform::MailComposeViewController* controller,
                                                      platform::MailComposeResult result, const QString&)
{
    // Only a mail really sent is counted; the other results just close the composer.
    if (result == platform::MailComposeResult::Sent)
        platform::Analytics::logEvent(QStringLiteral("4_ITEM_SHARE"));
    // A composer that nothing presents any longer has nothing to be dismissed from.
    if (controller->presentingViewController())
        controller->dismissViewController(true);
}
