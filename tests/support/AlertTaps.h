#pragma once

// Answers the alerts a test brings up by tapping their buttons, as a person does.
#include "platform/ui/AlertView.h"

#include "WindowTaps.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace AlertTaps {

// The alert of that title on screen, or null.
inline platform::AlertView* shown(const QString& title)
{
    for (platform::AlertView* alert : platform::AlertView::visibleAlerts()) {
        if (alert->title() == title)
            return alert;
    }
    return nullptr;
}

inline void tap(platform::AlertView* alert, const QString& button)
{
    ASSERT_NE(alert, nullptr);
    for (int i = 0; i < alert->numberOfButtons(); ++i) {
        if (alert->buttonTitleAtIndex(i) == button) {
            WindowTaps::tap(alert->buttonAt(i));
            QCoreApplication::processEvents();
            return;
        }
    }
    FAIL() << "no button " << button.toStdString() << " on " << alert->title().toStdString();
}

// Taps the button of that title on the alert of that title.
inline void answer(const QString& title, const QString& button)
{
    platform::AlertView* alert = shown(title);
    ASSERT_NE(alert, nullptr) << "no alert " << title.toStdString();
    tap(alert, button);
}

} // namespace AlertTaps
