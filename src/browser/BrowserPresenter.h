#pragma once

namespace platform {
class ActionSheet;
class NavigationController;
class WebView;
}

// What differs between the phone browser and the tablet panel in showing
// what the page opens: the phone presents its screens over the whole app,
// the tablet shows them in popovers from the buttons.
class BrowserPresenter
{
public:
    enum class Panel { Bookmarks, AddBookmark, Fill };
    enum class Action { Back, Forward, ActionSheet, Bookmarks, Fill };

    virtual ~BrowserPresenter() = default;

    virtual void showPanel(Panel panel, platform::NavigationController* stack) = 0;
    virtual void closePanel(Panel panel) = 0;
    virtual void showActionSheet(platform::ActionSheet* sheet) = 0;
    // Before a toolbar action runs.
    virtual void willAct(Action action) = 0;
    // The page's web view has just been made.
    virtual void webViewMade(platform::WebView* webView) = 0;
};
