// The item editor over an item with 50 fields and 10 photos: opening it on
// screen (working copy, decrypting, rows laid out) and saving an edit of one
// field (one transaction, then the view again). One frame is 16 ms.
#include "BenchmarkMain.h"
#include "RecordingCloud.h"
#include "ScreenParts.h"
#include "StoreFixture.h"

#include "core/Sarvex.h"
#include "edit/EditContext.h"
#include "edit/EditLogItemController.h"
#include "platform/app/Clock.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// Drives the real editor controller in a window with a navigation stack. EditorBench fills a store
// with one encrypted item and connects the edit context to the stack; open pushes an editor and
// draws it, close takes it off and deletes it. Both benchmarks share the one EditorBench from
// bench(), so each must close the editor it opened before the next one opens.
constexpr int fieldCount = 50;
constexpr int pictureCount = 10;
const QString password = QStringLiteral("Tr0ub4dor&3 horse");

// A photo-like picture as the picker stores it: 1024 x 768 JPEG at low quality.
QByteArray photo(QRandomGenerator& random)
{
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < 40; ++i) {
        // A patch may start anywhere, so one at x 1000 is clipped at the right edge. The mask
        // keeps 24 random bits, 8 for each of red, green and blue.
        painter.fillRect(int(random.bounded(1024)), int(random.bounded(768)), 200, 150,
                         QColor::fromRgb(random.generate() & 0xffffff));
    }
    // The painter has to be done with the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 10);
    return bytes;
}

// Members are built in the order they are declared, and some need earlier ones: parts takes the
// store's core, edit takes the context of parts, and nav takes the window. Keep that order when
// adding members.
struct EditorBench
{
    EditorBench()
    {
        // The same password encrypts the item below, so the editor can read it back.
        store->session().setTarnel(password);
        store->cloud().setKeeper(&cloud);
        store->session().setAppSetting(store.context().insert<Setting>());
        auto category = store.addCategory("C-1", "Bank", 1);
        item = store.addItem("I-1", category, nullptr, true);
        item->setItemValue(Sarvex::encrypt("Savings", password));
        item->setItemNote(Sarvex::encrypt("a note of some length", password));
        QList<NewField> fields;
        // Fields 2, 7, 12 and so on up to 47 get 4 as their last value, ten of the 50; the others
        // get 0.
        for (int i = 0; i < fieldCount; ++i)
            fields.append({QStringLiteral("field %1").arg(i), QStringLiteral("value number %1").arg(i), i % 5 == 2 ? 4 : 0});
        store.addFields(item, fields, password);
        QRandomGenerator random(20261214);
        // Pictures are numbered 50 to 59, following the 0 to 49 of the fields.
        for (int i = 0; i < pictureCount; ++i)
            store.addImage(item, fieldCount + i)->setImage(*Sarvex::data_encrypt(photo(random), password));
        store.context().save();

        edit.root.rootController = [this] { return static_cast<platform::ViewController*>(nav); };
        edit.root.setControllViewFrame_isFull = [](bool) {};
        window.setRootViewController(nav);
        window.show();
    }

    EditLogItemController* open()
    {
        auto* editor = new EditLogItemController(edit);
        editor->setEditLogItem(item);
        nav->pushViewController(editor, false);
        platform::Clock::advance(0);
        // Grabbing renders the view at once, so layout and painting fall within the measured time
        // instead of waiting for an event loop.
        editor->view()->grab();
        return editor;
    }

    // The stack deletes the editor it took off.
    void close()
    {
        nav->popViewController(false);
        platform::Clock::advance(1);
        // No event loop runs between rounds, so deletions put off with deleteLater are carried out
        // here; otherwise old editors would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    StoreFixture store;
    RecordingCloud cloud;
    ScreenParts parts{store.core()};
    EditContext edit{parts.context, {}, {}, {}, {}, {}, {}, {}};
    std::shared_ptr<Logitem> item;
    platform::Window window{platform::Window::phoneSize(true)};
    platform::NavigationController* nav = new platform::NavigationController(new platform::ViewController, &window);
};

EditorBench& bench()
{
    // Made on the first call, when main has already created the QApplication; a plain global would
    // be built before it, which Qt widgets do not allow.
    static EditorBench instance;
    return instance;
}

void BM_OpenEditor(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench().open());
        // Taking the editor down is not part of opening it.
        state.PauseTiming();
        bench().close();
        state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("%1 fields, %2 pictures").arg(fieldCount).arg(pictureCount).toStdString());
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

// Edit mode, one value changed, Done: the save and the view shown again.
void BM_SaveEdit(benchmark::State& state)
{
    // One editor stays open for all rounds: the first editOrDone of a round enters edit mode, the
    // second saves and returns to the view, ready for the next round.
    EditLogItemController* editor = bench().open();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor->editOrDone();
        ItemWorkingCopy& copy = editor->logic().workingCopy();
        // The counter rises before use, giving "changed 1", then "changed 2", so each round of a
        // run saves a new value.
        copy.changeValue(copy.entryAt(0), QStringLiteral("changed %1").arg(++round));
        platform::Clock::advance(0);
        state.ResumeTiming();
        editor->editOrDone();
        platform::Clock::advance(0);
    }
    // A save that stayed in edit mode would put the two editOrDone calls out of step and make the
    // times meaningless.
    if (!editor->logic().isViewMode())
        state.SkipWithError("the save did not go back to the view");
    bench().close();
}
BENCHMARK(BM_SaveEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
