// What the item editor screens of a device are given.
#include "app/DeviceAppDelegate.h"

#include "categories/EditGroupScreen.h"

EditContext DeviceAppDelegate::editContext()
{
    // The six empty members are the callbacks filled in below. They capture this, so the context
    // must not be used after the delegate is gone.
    EditContext edit{screens(), rootHooks(), {}, {}, {}, {}, {}, {}};
    // canSelAll is fixed to false: the editor picks a group for an item, while a choice of all
    // makes sense only as an overview filter.
    edit.groupPicker = [this](getGroupDelegate* delegate, const std::shared_ptr<Group>& group, qint64 selStly,
                              qint64 backStly) { return groupScreen(delegate, group, selStly, false, backStly); };
    edit.copyToClipboard = [this](const QString& text) { lock().clipboard().copyToClipboard(text); };
    edit.openInBrowser = [this](const QUrl& url, const std::shared_ptr<Logitem>& item, int selectMode) {
        handOverToBrowser(url, item, selectMode);
    };
    // Asked for at each use rather than stored, because a composer dropped by closeModalView() is
    // replaced by a new one.
    edit.appMailController = [this] { return appMailController(); };
    edit.setAppMailController = [this](platform::MailComposeViewController* composer) {
        setAppMailController(composer);
    };
    edit.m_pickerController = [this] { return m_pickerController(); };
    return edit;
}

EditGroupScreen* DeviceAppDelegate::groupScreen(getGroupDelegate* delegate, const std::shared_ptr<Group>& group,
                                                qint64 selStly, bool canSelAll, qint64 backStly)
{
    EditGroupScreen* groups = newGroupScreen();
    groups->setSelectGroup(group);
    groups->setSelStly(selStly);
    groups->setCanSelAll(canSelAll);
    groups->setBackStly(backStly);
    // The answer goes straight to this delegate.
    groups->setDelegate(delegate);
    return groups;
}
