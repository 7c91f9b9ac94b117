#pragma once

namespace platform {

// What set a load off, as a web view's delegate is asked about it.
enum class WebViewNavigationType {
    LinkClicked,
    FormSubmitted,
    BackForward,
    Reload,
    FormResubmitted,
    Other,
};

} // namespace platform
