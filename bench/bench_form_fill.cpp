// From a page's load finishing to its login filled: the item's fields read
// from the store and decrypted, the fill script built and run in the page.
// Goal: under 50 ms.
#include "TempDocuments.h"
#include "WebBench.h"

#include "browser/FormFill.h"
#include "core/AppCore.h"
#include "core/Sarvex.h"
#include "core/model/Logitem.h"
#include "core/model/Logproperty.h"

#include <QElapsedTimer>
#include <QEventLoop>

namespace {

// Stores one encrypted login item, then loads the same page again and again and lets FormFill fill
// it. FinishWaiter blocks until the load ends, and a second event loop blocks until the fill calls
// back; only that second stretch is timed. The page is a data URL, so no network takes part.
const QString kPassword = QStringLiteral("bench password");

// A login page with a search form before it and some other inputs.
const QString kPage = QStringLiteral(
    "data:text/html,<title>Login</title>"
    "<form action='/search'><input type=text name=q></form>"
    "<form action='/login' method=post><input type=text name=username id=u><input type=password name=password id=p>"
    "<input type=checkbox name=remember><input type=hidden name=token value=x></form>");


void BM_LoadFinishedToLoginFilled(benchmark::State& state)
{
    TempDocuments documents;
    AppCore core(DataFolder::below(documents.path()));
    core.session().setTarnel(kPassword);
    platform::ManagedObjectContext& context = *core.store().managedObjectContext();
    auto item = context.insert<Logitem>();
    item->setUuid(StoreStack::getAppUuid());
    item->setItemValue(Sarvex::encrypt("Bank", kPassword));
    const QList<std::pair<QString, QString>> fields = {
        {"website", "bank.example"}, {"login", "ann"}, {"password", "s3cret"}, {"security question", "pet"}};
    // Numbers the fields 0 to 3 in the order listed.
    qint64 order = 0;
    for (const auto& [name, value] : fields) {
        auto field = context.insert<Logproperty>();
        field->setUuid(StoreStack::getAppUuid());
        field->setPropertyName(name);
        field->setPropertyValue(Sarvex::encrypt(value, kPassword));
        field->setOrderNum(order++);
        field->setLogitem(item);
        field->setParentUuid(item->uuid());
    }
    core.store().saveContext();

    FormFill formFill(core);
    // Declared before the view, so it outlives the view that has it as delegate.
    FinishWaiter waiter;
    platform::WebView view;
    view.setDelegate(&waiter);
    view.resize(320, 480);
    view.show();
    for (auto _ : state) {
        // Loading again empties the inputs, so no round finds the login already filled by the one
        // before.
        view.loadRequest(QUrl(kPage));
        waiter.wait();
        // Started only after the load has ended, which keeps page loading out of the result.
        QElapsedTimer clock;
        clock.start();
        // The fill reports its end through a callback, and this loop keeps events running until
        // then.
        QEventLoop filled;
        formFill.doFill_Logitem_mode_doWebView_isSubmit(item, 0, &view, false, [&] { filled.quit(); });
        filled.exec();
        // Benchmark expects seconds: 12,000,000 ns becomes 0.012, shown as 12 ms.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    // Reads the page as the last round left it, so it checks that round's fill alone.
    if (view.stringByEvaluatingJavaScriptFromString("document.getElementById('p').value") != "s3cret")
        state.SkipWithError("the login was not filled");
}
// The count is fixed because an automatic one would go by the manual time, which leaves out the
// loads, and could ask for far more of them.
BENCHMARK(BM_LoadFinishedToLoginFilled)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWebBenchmarks(argc, argv);
}
