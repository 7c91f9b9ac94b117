#pragma once

// A store with the built-in Website, Credit Card and Contact categories, the
// master password in memory, the browser's context over it, and a loopback
// server for the pages the browser loads.
#include "LoopbackHttpServer.h"
#include "ScreenParts.h"
#include "StoreFixture.h"

#include "shared/BrowserContext.h"
#include "core/BuiltInCategories.h"
#include "core/Sarvex.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegate.h"

#include <QTest>

#include <gtest/gtest.h>


// Counts the loads a web view finished and failed.
class LoadCounter : public platform::WebViewDelegate
{
public:
    void webViewDidFinishLoad(platform::WebView*) override { ++finished; }
    void webView_didFailLoadWithError(platform::WebView*, const platform::URLError&) override { ++failed; }
    int finished = 0;
    int failed = 0;
};

class BrowserFixture : public ::testing::Test
{
protected:
    static constexpr const char* kPassword = "master pass";
    static constexpr int kPageTimeout = 20000; // the engine's first start is slow on a loaded machine

    BrowserFixture()
    {
        store->session().setTarnel(kPassword);
        website = store.addCategory(BuiltInCategories::kWebsiteUuid, "Website");
        card = store.addCategory(BuiltInCategories::kCreditCardUuid, "Credit Card");
        contact = store.addCategory(BuiltInCategories::kContactUuid, "Contact");
        website->setIconName("icon_10.png");
    }

    // A live listed item of the category with its fields in order.
    std::shared_ptr<Logitem> addItem(const std::shared_ptr<Category_Plinvo>& category, const QString& title,
                                     const QList<NewField>& fields)
    {
        auto item = store.addItem(StoreStack::getAppUuid(), category);
        item->setItemValue(Sarvex::encrypt(title, kPassword));
        store.addFields(item, fields, kPassword);
        return item;
    }

    static QByteArray html(const QString& title, const QString& body)
    {
        return QStringLiteral("<!doctype html><html><head><title>%1</title></head><body>%2</body></html>")
            .arg(title, body)
            .toUtf8();
    }

    // Waits until the web view's page has run every script asked of it so far.
    static void settle(platform::WebView* view)
    {
        view->stringByEvaluatingJavaScriptFromString(QStringLiteral("0"));
    }

    static QString valueOf(platform::WebView* view, const QString& id)
    {
        return view->stringByEvaluatingJavaScriptFromString(QStringLiteral("document.getElementById('%1').value").arg(id));
    }

    StoreFixture store;
    ScreenParts parts{store.core()};
    BrowserContext context{parts.context, {}, {}, {}, {}};
    LoopbackHttpServer server;
    std::shared_ptr<Category_Plinvo> website;
    std::shared_ptr<Category_Plinvo> card;
    std::shared_ptr<Category_Plinvo> contact;
};
