/*
 * Checks how the printer setup and print dialogs deal with the application's stored printer, using
 * a fake catalogue so that the machine's own printers play no part. The printer travels as two
 * byte blocks, one with names and one with the mode, and both carry the device name. A dialog
 * takes them through SetPrinter, runs, and gives back new blocks or an error. The last two tests
 * follow the blocks further, into the profile through the menu command and into a QPrinter.
 */
#include "CAppFileCommands.h"
#include "CDlgPrint.h"
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "CPlotApp.h"
#include "CPlotPrintDialog.h"
#include "CPrinterCatalogue.h"
#include "CRegistryStore.h"
#include "FrameResources.h"
#include "MessageBox.h"
#include "ModalDialogs.h"
#include "PrinterBlocks.h"
#include "PrinterDevMode.h"
#include "TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Two printers, "Office" the default; or none at all.
class FakeCatalogue : public CPrinterCatalogue {
public:
    QStringList Names() const override { return names; }
    // The empty list is handled apart because front() needs at least one element; a test clears
    // the names to stand for a system without printers.
    QString DefaultName() const override { return names.isEmpty() ? QString() : names.front(); }
    QStringList names{QStringLiteral("Office"), QStringLiteral("Plotter")};
};

// The two blocks must name the same device; a dialog given blocks that differ ends with
// PrinterMismatch.
struct Blocks {
    std::vector<uint8_t> names;
    std::vector<uint8_t> mode;
};

Blocks blocksOf(const char* device, int paper, int orientation)
{
    Blocks blocks;
    PrinterBlocks::Make(QString::fromUtf8(device), paper, orientation, blocks.names, blocks.mode);
    return blocks;
}

// Closes the modal dialog that opens next, recording its title.
void closeNextDialog(bool accept, QString* title = nullptr)
{
    // Has to be called before the dialog is run, since the modal call does not return until this
    // callback has closed it. The title is written at that moment, so the string must still exist
    // then.
    ModalDialogs::WhenModal<QDialog>("printer dialog", [accept, title](QDialog& dialog) {
        if (title)
            *title = dialog.windowTitle();
        accept ? dialog.accept() : dialog.reject();
    });
}

class PrinterSetupTest : public testing::Test {
protected:
    // The catalogue is installed for the whole process. The constructor body runs when the member
    // is already built and the destructor body while it still exists, so the pointer is valid for
    // the length of a test.
    PrinterSetupTest() { CPrinterCatalogue::Install(&catalogue); }
    ~PrinterSetupTest() override { CPrinterCatalogue::Install(nullptr); }
    FakeCatalogue catalogue;
};

} // namespace

TEST_F(PrinterSetupTest, TheSetupShowsThePrinterAndReturnsTheChosenPaperAndOrientation)
{
    CPlotPrintDialog dialog;
    // Paper number 8 is A3, as the paper list shows below; the B5 (JIS) chosen later comes back as
    // 13.
    const Blocks start = blocksOf("Plotter", 8, PrinterDevMode::kLandscape);
    dialog.SetPrinter(start.names, start.mode);
    auto* printers = qobject_cast<QComboBox*>(dialog.Control(CPlotPrintDialog::kPrinterList));
    auto* paper = qobject_cast<QComboBox*>(dialog.Control(CPlotPrintDialog::kPaperList));
    auto* portrait = qobject_cast<QRadioButton*>(dialog.Control(CPlotPrintDialog::kPortrait));
    EXPECT_EQ(printers->currentText(), "Plotter");
    EXPECT_EQ(paper->currentText(), "A3");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(dialog.Control(CPlotPrintDialog::kLandscape))->isChecked());

    printers->setCurrentText("Office");
    paper->setCurrentIndex(paper->findText("B5 (JIS)"));
    portrait->setChecked(true);
    dialog.accept();
    EXPECT_EQ(PrinterBlocks::Device(dialog.GetDevNames()), "Office");
    // The device is checked in both blocks: had the change of printer reached only one of them,
    // the result would be refused as a mismatch the next time.
    EXPECT_EQ(PrinterDevMode::DeviceName(dialog.GetDevMode()), "Office");
    EXPECT_EQ(PrinterDevMode::Get(dialog.GetDevMode(), PrinterDevMode::kPaperSize), 13);
    EXPECT_EQ(PrinterDevMode::Get(dialog.GetDevMode(), PrinterDevMode::kOrientation),
              PrinterDevMode::kPortrait);
}

TEST_F(PrinterSetupTest, APrinterThatIsGoneOrMismatchedEndsTheRunAtOnce)
{
    const struct {
        const char* name;
        Blocks blocks;
        IPrintDialog::Error error;
    } cases[] = {
        {"gone", blocksOf("Gone", 9, 1), IPrintDialog::Error::PrinterNotFound},
        {"mismatch",
         {blocksOf("Office", 9, 1).names, blocksOf("Plotter", 9, 1).mode},
         IPrintDialog::Error::PrinterMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both dialogs get the same blocks, because the check belongs to the base class they
        // share.
        for (bool printDialog : {false, true}) {
            QPrinter printer;
            CDlgPrint print(printer);
            CPlotPrintDialog setup;
            // The casts give both branches one type; the conditional operator finds no common base
            // for two sibling classes by itself.
            CPrinterChoiceDialog& dialog = printDialog ? static_cast<CPrinterChoiceDialog&>(print)
                                                       : static_cast<CPrinterChoiceDialog&>(setup);
            dialog.SetPrinter(c.blocks.names, c.blocks.mode);
            // No callback is set to close a dialog, so one that did open would block the test
            // here. The 0 means that it never ran, and GetError tells why.
            EXPECT_EQ(dialog.DoModal(), 0) << "shown without waiting for a user";
            EXPECT_EQ(dialog.GetError(), c.error);
        }
    }
}

TEST_F(PrinterSetupTest, WithoutPrintersTheSetupFailsButPrintingToAFileRuns)
{
    catalogue.names.clear();
    CPlotPrintDialog setup;
    EXPECT_EQ(setup.DoModal(), 0);
    EXPECT_EQ(setup.GetError(), IPrintDialog::Error::Other);

    QPrinter printer;
    CDlgPrint print(printer);
    // The setup above needed no such callback, having nothing to choose from. The print dialog
    // does open, and its file option is locked because no printer is left as an alternative.
    closeNextDialog(false);
    EXPECT_EQ(print.DoModal(), IDCANCEL);
    EXPECT_TRUE(qobject_cast<QWidget*>(print.Control(CDlgPrint::kPrintToFile))->isEnabled() == false);
}

TEST_F(PrinterSetupTest, PrinterSetupFromTheMenuStoresThePrinterEvenWhenCancelled)
{
    TempDir temp;
    CRegistryStore store(temp.file("registry.txt"));
    CPlotApp app({temp.path().string() + "/", temp.path().string() + "/"}, &store);
    PrinterBlocks::InstallSources(app);
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    // The stored printer has been removed from the system since.
    const Blocks gone = blocksOf("Gone", 9, 1);
    app.PrinterDevNames() = gone.names;
    // Both blocks name the missing printer, so this is the PrinterNotFound case. The dialog alone
    // would end at once, but the command puts the default printer in its place and still shows the
    // setup.
    app.PrinterDevMode() = gone.mode;
    CAppFileCommands commands(app, nullptr, nullptr);
    QString title;
    closeNextDialog(false, &title);
    EXPECT_TRUE(commands.OnCommand(FrameResources::Id::FilePrintSetup));
    EXPECT_EQ(title, "ﾌﾟﾘﾝﾀの設定");
    // The dialog was cancelled, so the stored name comes from that replacement and not from a
    // choice made in the dialog.
    EXPECT_EQ(app.GetProfile().GetProfileString("Printer", "Device", ""), "Office,,")
        << "the default printer took the place of the one that is gone, and was stored";
    EXPECT_TRUE(messages.Boxes().empty()) << "no message for a printer that is gone";
    // The message object lives on this test's stack, so it is taken out of the service before it
    // goes.
    CMessageService::Install(nullptr);
}

TEST_F(PrinterSetupTest, TheApplicationsPrinterGoesIntoTheQtPrinter)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Nothing is printed, so the file is not written; the name is there to show that applying the
    // blocks leaves the output file alone.
    printer.setOutputFileName(QStringLiteral("/tmp/unused.pdf"));
    Blocks blocks = blocksOf("Plotter", 8, PrinterDevMode::kLandscape);
    // Collation is set by hand because blocksOf takes no more than device, paper and orientation.
    PrinterDevMode::Set(blocks.mode, PrinterDevMode::kCollate, PrinterDevMode::kCollateOn);
    PrinterBlocks::ApplyTo(printer, blocks.names, blocks.mode);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(printer.collateCopies());
    EXPECT_EQ(printer.outputFileName(), "/tmp/unused.pdf") << "a print to a file stays one";
}
