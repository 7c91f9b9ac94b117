// Printing a page served on 127.0.0.1: straight to a PDF file, and through
// the print panel, accepted or cancelled.
#include "WebViewFixture.h"

#include "platform/web/PrintInteractionController.h"
#include "platform/web/WebViewPrintFormatter.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using platform::PrintInfo;
using platform::PrintInteractionController;

namespace {

// Pages of a PDF file, counted by their page objects.
int pdfPages(const QString& path)
{
    // -1 stands for a file that cannot be opened or does not start as a PDF, so it fails any
    // comparison with a page count.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF"))
        return -1;
    // The character after "/Page" must not be an s, which leaves out the "/Type /Pages" nodes of
    // the page tree. Latin-1 turns each byte into one character, so binary parts do not upset the
    // search.
    return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

class PrintTest : public WebViewFixture, public platform::PrintInteractionControllerDelegate
{
protected:
    void SetUp() override
    {
        // Has to come first: it creates the view that the load and the formatter below use.
        WebViewFixture::SetUp();
        // Three screens of text: more than one sheet of paper.
        server.setPage("/long", page("Long", "<p style='height:3000px'>first</p><p>last</p>"));
        // A fatal failure in SetUp() keeps the test body from running against a page that did not
        // load.
        ASSERT_TRUE(loadAndWait(server.url("/long")));
        controller.setDelegate(this);
        controller.setPdfFolder(folder.path());
        controller.setPrintFormatter(view->viewPrintFormatter());
        // The slash in the job name matters: it must survive in the printer's document name but
        // not in a file name.
        controller.setPrintInfo({"Bank / Login", PrintInfo::Duplex::LongEdge, PrintInfo::OutputType::General});
    }

    void printInteractionControllerDidDismissPrinterOptions(PrintInteractionController*) override { ++dismissals; }

    bool present()
    {
        // Returns whether the panel opened. The outcome of the job comes separately through the
        // callback, so an empty results means that it has not been told yet.
        return controller.presentFromRect({10, 10, 40, 30}, view.get(), true,
                                          [this](PrintInteractionController*, bool completed, const QString& error) {
                                              results.emplace_back(completed, error);
                                          });
    }

    // Prints with the formatter alone; the number of pages written.
    int printDirectly(const QString& path, const QPageRanges& ranges = {})
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Empty ranges, the default, leave the printer on all pages.
        printer.setPageRanges(ranges);
        // Keeps "no answer yet" apart from an answer of false, which the wait below depends on.
        std::optional<bool> printed;
        view->viewPrintFormatter().printOn(&printer, [&](bool ok) { printed = ok; });
        if (!QTest::qWaitFor([&] { return printed.has_value(); }, kPageTimeout) || !*printed)
            return -1;
        return pdfPages(path);
    }

    QTemporaryDir folder;
    PrintInteractionController controller;
    int dismissals = 0;
    std::vector<std::pair<bool, QString>> results;
};

TEST_F(PrintTest, TheFormatterPrintsThePageAndHonoursPageRanges)
{
    const int all = printDirectly(folder.filePath("all.pdf"));
    // Only a lower bound, because the exact number depends on paper size and margins.
    EXPECT_GE(all, 2);

    QPageRanges first;
    first.addPage(1);
    // Exactly one page, which differs from the whole document only because that has at least two.
    EXPECT_EQ(printDirectly(folder.filePath("first.pdf"), first), 1);
}

TEST_F(PrintTest, TheFormatterOfAViewThatWentAwayPrintsNothing)
{
    // Taken while the view exists and used after it is gone, so the formatter has to notice that
    // for itself.
    const platform::WebViewPrintFormatter formatter = view->viewPrintFormatter();
    view.reset();
    QPrinter printer;
    std::optional<bool> printed;

    formatter.printOn(&printer, [&](bool ok) { printed = ok; });

    // Checked without waiting: the refusal must be told before printOn() returns, as an unset
    // value would not equal false.
    EXPECT_EQ(printed, false);
}

TEST_F(PrintTest, AViewClosedWhilePrintingStillFinishesTheJob)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("closed.pdf"));
    std::optional<bool> printed;
    view->viewPrintFormatter().printOn(&printer, [&](bool ok) { printed = ok; });

    // Destroyed as soon as the job is handed over, so the job must keep hold of what it still
    // needs from the page.
    view.reset();

    ASSERT_TRUE(QTest::qWaitFor([&] { return printed.has_value(); }, kPageTimeout));
    EXPECT_TRUE(*printed);
    EXPECT_GE(pdfPages(folder.filePath("closed.pdf")), 2);
}

TEST_F(PrintTest, AnAcceptedPanelPrintsTheJobAsSetUp)
{
    ASSERT_TRUE(present());
    QPrintDialog* panel = controller.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The refused call must not report a result either, since exactly one is expected at the end.
    EXPECT_FALSE(present()); // one panel at a time
    QPrinter* printer = panel->printer();
    EXPECT_EQ(printer->docName(), "Bank / Login");
    const QString pdf = folder.filePath("Bank _ Login.pdf");
    // Without an installed printer the job is expected to go to a PDF in the folder, the slash of
    // its name replaced by an underscore. With one, the duplex setting can be checked, and the
    // output is then turned to the same file so that nothing is put on paper and the pages can be
    // counted.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(printer->outputFileName(), pdf);
    } else {
        EXPECT_EQ(printer->duplex(), QPrinter::DuplexLongSide); // a PDF file has no sides
        printer->setOutputFileName(pdf);
    }

    panel->accept();

    // Accepting the panel only starts the job; the file is complete once the result has been told.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, kPageTimeout));
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(results, (std::vector<std::pair<bool, QString>>{{true, QString()}}));
    EXPECT_GE(pdfPages(pdf), 2);
    EXPECT_EQ(controller.panel(), nullptr);
}

TEST_F(PrintTest, ADismissedPanelPrintsNothingAndCanOpenAgain)
{
    ASSERT_TRUE(present());

    controller.dismissAnimated(true);

    EXPECT_EQ(dismissals, 1);
    // Compared straight after dismissing, so the result must be told within that call. Cancelling
    // counts as not completed but carries no error text.
    EXPECT_EQ(results, (std::vector<std::pair<bool, QString>>{{false, QString()}}));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(present());
}

TEST(PrintFileName, AJobNameNamesOneFileInTheFolder)
{
    // Slashes, backslashes and line breaks become underscores and leading dots are dropped:
    // "../../etc/passwd" turns into ".._.._etc_passwd" and then "_.._etc_passwd". A name that is
    // blank or empty falls back to "page", and a long one is cut to 120 characters before the
    // suffix is added.
    const std::vector<std::pair<QString, QString>> cases = {
        {"My Bank", "/docs/My Bank.pdf"},
        {"../../etc/passwd", "/docs/_.._etc_passwd.pdf"},
        {".hidden", "/docs/hidden.pdf"},
        {"a\\b\nc", "/docs/a_b_c.pdf"},
        {"   ", "/docs/page.pdf"},
        {"", "/docs/page.pdf"},
        {QString(300, 'x'), "/docs/" + QString(120, 'x') + ".pdf"},
    };
    for (const auto& [jobName, path] : cases)
        EXPECT_EQ(PrintInteractionController::pdfPathFor("/docs", jobName), path) << jobName.toStdString();
}

} // namespace
