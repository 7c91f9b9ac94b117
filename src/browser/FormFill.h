#pragma once

#include "browser/FillValues.h"

#include <QString>

#include <functional>
#include <memory>

class AppCore;
class Logitem;

namespace platform {
class WebView;
}

// Fills the page a web view shows from one item: its values for the fill
// mode go, as complete string literals, into one fixed script that runs in
// a world of its own, where the page's scripts cannot read them. All
// matching of the page's inputs happens inside the script.
class FormFill
{
public:
    explicit FormFill(AppCore& core);

    // Fills item into the page; a login fill submits the form of the inputs
    // it filled when isSubmit is set. False, and nothing runs, without an
    // item or without values to fill. done runs once the page has run it.
    bool doFill_Logitem_mode_doWebView_isSubmit(const std::shared_ptr<Logitem>& item, qint64 mode,
                                                platform::WebView* webView, bool isSubmit,
                                                std::function<void()> done = {});

    // The text as a complete JavaScript string literal, quotes included.
    static QString changeStr(const QString& text);
    // The script that fills fillSlots in mode.
    static QString fillScript(FillMode mode, const FillSlots& fillSlots, bool isSubmit);

private:
    AppCore& m_core;
};
