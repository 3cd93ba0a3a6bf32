/*
 * Runs the application's print dialog and printer setup against a scripted dialog, so no real
 * printer or window is needed. The fixture gives the application a registry file in a temporary
 * folder, a message service that keeps its boxes in memory, and a source for the default printer.
 * A test queues answers in the dialog and calls the application. It then compares what each run
 * was offered with the printer the application holds, the one stored in its profile, and the boxes
 * shown.
 */
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "CPlan.h"
#include "CPlotApp.h"
#include "CRegistryProfile.h"
#include "CRegistryStore.h"
#include "IPrintDialog.h"
#include "MessageBox.h"
#include "PrinterDevMode.h"
#include "PrinterSection.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// One run of the dialog: its result and error, and the printer it ends with
// when confirmed.
struct Answer {
    // IDOK, IDCANCEL, or 0 for a dialog that failed, in which case error says why.
    int result;
    IPrintDialog::Error error;
    std::string chosenDevice;
    bool collate;
};

Answer cancelled()
{
    return {IDCANCEL, IPrintDialog::Error::None, "", false};
}

Answer failed(IPrintDialog::Error error)
{
    return {0, error, "", false};
}

Answer chosen(const std::string& device, bool collate = false)
{
    return {IDOK, IPrintDialog::Error::None, device, collate};
}

// A print dialog that answers from a script and records the printer each run was offered.
class ScriptedPrintDialog : public IPrintDialog {
public:
    void SetPrinter(const std::vector<uint8_t>& devNames, const std::vector<uint8_t>& devMode) override
    {
        m_devNames = devNames;
        m_devMode = devMode;
    }
    const std::vector<uint8_t>& GetDevNames() const override { return m_devNames; }
    const std::vector<uint8_t>& GetDevMode() const override { return m_devMode; }
    void SetCollate(bool collate) override { m_collate = collate; }
    bool GetCollate() const override { return m_collate; }
    // Notes the printer and collation before taking an answer, so the two lists show what the
    // application had put in for each run. A confirmed answer replaces the names, the mode and the
    // collation; a cancelled or failed one leaves what SetPrinter stored. Once the script is used
    // up it answers as cancelled, so an unexpected retry ends and shows as an extra entry in
    // offered.
    int DoModal() override
    {
        offered.push_back(PrinterSection::DeviceOf(m_devNames));
        offeredCollate.push_back(m_collate);
        // Copied, not referenced, because the pop below destroys the front element.
        Answer answer = answers.empty() ? cancelled() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        m_error = answer.error;
        if (answer.result == IDOK && !answer.chosenDevice.empty()) {
            m_devNames = PrinterSection::DevNamesFor(answer.chosenDevice, "", "");
            m_devMode = PrinterDevMode::Make(answer.chosenDevice, PrinterDevMode::kPortrait, 9);
            // The collation is handed back through GetCollate alone and is not passed to the mode
            // made above, so a test can tell whether the application carries it over.
            m_collate = answer.collate;
        }
        return answer.result;
    }
    Error GetError() const override { return m_error; }

    std::deque<Answer> answers;
    std::vector<std::string> offered;
    std::vector<bool> offeredCollate;

private:
    std::vector<uint8_t> m_devNames;
    std::vector<uint8_t> m_devMode;
    bool m_collate = false;
    Error m_error = Error::None;
};

class PrintDialogRoadTest : public testing::Test {
protected:
    // The order of the members matters here: the store's file lies in m_temp, and the application
    // receives the store's address, so each must be constructed before the next.
    PrintDialogRoadTest() : m_store(m_temp.file("registry.txt")), m_app({m_temp.path().string() + "/", "/"}, &m_store)
    {
        CMessageService::Install(&m_messages);
        // Looks at defaultPrinter on each call, so a test may change it after construction. An
        // empty name makes the source return false, which stands for a system without a default
        // printer.
        m_app.SetDefaultPrinterSource([this](std::vector<uint8_t>& names, std::vector<uint8_t>& mode) {
            if (defaultPrinter.empty())
                return false;
            names = PrinterSection::DevNamesFor(defaultPrinter, "", "");
            mode = PrinterDevMode::Make(defaultPrinter, PrinterDevMode::kLandscape, 9);
            return true;
        });
    }
    // This body runs before the members are destroyed, so the service is detached while m_messages
    // still exists.
    ~PrintDialogRoadTest() override { CMessageService::Install(nullptr); }

    // Sets the printer in the application directly, past both dialog and profile, so a test can
    // begin with one that is held but was never stored.
    void holdPrinter(const std::string& device)
    {
        m_app.PrinterDevNames() = PrinterSection::DevNamesFor(device, "", "");
        m_app.PrinterDevMode() = PrinterDevMode::Make(device, PrinterDevMode::kPortrait, 9);
    }
    std::string heldPrinter() { return PrinterSection::DeviceOf(m_app.PrinterDevNames()); }
    std::string storedPrinter() const { return m_app.GetProfile().GetProfileString("Printer", "Device", ""); }

    TempDir m_temp;
    CRegistryStore m_store;
    CPlotApp m_app;
    CHeadlessMessages m_messages;
    std::string defaultPrinter = "Office";
};

} // namespace

TEST_F(PrintDialogRoadTest, WithoutAPrinterTheDefaultOneIsOfferedAndTheChosenOneKept)
{
    ScriptedPrintDialog dialog;
    dialog.answers = {chosen("Plotter", true)};
    EXPECT_EQ(m_app.DoPrintDialog(dialog), IDOK);
    EXPECT_EQ(dialog.offered, std::vector<std::string>{"Office"});
    EXPECT_EQ(heldPrinter(), "Plotter");
    EXPECT_EQ(PrinterDevMode::Get(m_app.PrinterDevMode(), PrinterDevMode::kCollate), PrinterDevMode::kCollateOn)
        << "the dialog's collation goes into the device mode";

    // A new dialog begins with no printer and with collation off, so the Plotter and the true
    // recorded below must have been handed over by the application.
    ScriptedPrintDialog again;
    again.answers = {cancelled()};
    EXPECT_EQ(m_app.DoPrintDialog(again), IDCANCEL);
    EXPECT_EQ(again.offered, std::vector<std::string>{"Plotter"});
    EXPECT_EQ(again.offeredCollate, std::vector<bool>{true});
    EXPECT_TRUE(m_messages.Boxes().empty());
}

TEST_F(PrintDialogRoadTest, APrinterThatIsGoneGivesWayToTheDefaultWithoutAMessage)
{
    // Both errors take the same road: the first run is offered Gone and fails, the second is
    // offered Office and is cancelled, and the caller gets the second run's result.
    for (IPrintDialog::Error error : {IPrintDialog::Error::PrinterNotFound, IPrintDialog::Error::PrinterMismatch}) {
        holdPrinter("Gone");
        ScriptedPrintDialog dialog;
        dialog.answers = {failed(error), cancelled()};
        EXPECT_EQ(m_app.DoPrintDialog(dialog), IDCANCEL);
        EXPECT_EQ(dialog.offered, (std::vector<std::string>{"Gone", "Office"}));
        EXPECT_EQ(heldPrinter(), "Office") << "the default printer is kept";
    }
    EXPECT_TRUE(m_messages.Boxes().empty());
}

TEST_F(PrintDialogRoadTest, OtherErrorsAndAFailingDefaultAreReported)
{
    // With another error the first run is the last. With a missing printer the default gets one
    // more run, and its failure ends the matter: two runs, yet a single box.
    const struct {
        const char* name;
        std::deque<Answer> answers;
        size_t runs;
    } cases[] = {
        {"other error", {failed(IPrintDialog::Error::Other)}, 1},
        {"the default fails too",
         {failed(IPrintDialog::Error::PrinterNotFound), failed(IPrintDialog::Error::PrinterNotFound)},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the cases, so earlier boxes must go for the count of one to
        // belong to this case.
        m_messages.Clear();
        holdPrinter("Gone");
        ScriptedPrintDialog dialog;
        dialog.answers = c.answers;
        EXPECT_EQ(m_app.DoPrintDialog(dialog), 0);
        EXPECT_EQ(dialog.offered.size(), c.runs) << "no endless retry";
        ASSERT_EQ(m_messages.Boxes().size(), 1u);
        EXPECT_EQ(m_messages.Boxes()[0].text, CPlotApp::kPrintDialogError);
    }
}

TEST_F(PrintDialogRoadTest, PrinterSetupStoresThePrinterEvenWhenCancelled)
{
    ScriptedPrintDialog dismissed;
    dismissed.answers = {cancelled()};
    m_app.OnFilePrintSetup(dismissed);
    EXPECT_EQ(storedPrinter(), "Office,,") << "the default printer the dialog was offered";

    holdPrinter("Gone");
    ScriptedPrintDialog stale;
    stale.answers = {failed(IPrintDialog::Error::PrinterNotFound), cancelled()};
    // Overwrites the Office stored by the first part. Without this, the check below would pass
    // even if the setup stored nothing.
    m_app.GetProfile().WriteProfileString("Printer", "Device", "Gone,,");
    m_app.OnFilePrintSetup(stale);
    EXPECT_EQ(storedPrinter(), "Office,,") << "the printer that is gone is replaced";

    ScriptedPrintDialog confirmed;
    confirmed.answers = {chosen("Plotter")};
    m_app.OnFilePrintSetup(confirmed);
    EXPECT_EQ(storedPrinter(), "Plotter,,");
    EXPECT_EQ(m_app.GetProfile().GetProfileString("Printer", "Param", ""), "8,9,17,1,9,100,");
}

TEST_F(PrintDialogRoadTest, NoPrinterAtAllLeavesNothingToStore)
{
    // The source now returns false, so the dialog still runs once but is offered an empty device
    // name, and the profile entry reads back as the empty default.
    defaultPrinter.clear();
    ScriptedPrintDialog dialog;
    dialog.answers = {cancelled()};
    m_app.OnFilePrintSetup(dialog);
    EXPECT_EQ(dialog.offered, std::vector<std::string>{""});
    EXPECT_EQ(storedPrinter(), "");
}

TEST_F(PrintDialogRoadTest, TheViewOptionLivesInTheActiveViewsPlan)
{
    m_app.SetViewOption(1);
    EXPECT_EQ(m_app.GetViewOption(), 1) << "without a main window the application's own value";

    CPlan plan;
    CPlan* active = nullptr;
    // The source refers to a local pointer, so the test switches between no active view and a view
    // with a plan just by assigning to it.
    m_app.SetActivePlanSource([&active] { return active; });
    EXPECT_EQ(m_app.GetViewOption(), 0) << "a main window without an active view";
    // The source returns null at this point, so the value has no plan to go to and the plan below
    // stays at 0.
    m_app.SetViewOption(1);
    EXPECT_EQ(plan.m_RenderData.Compass, 0);

    active = &plan;
    EXPECT_EQ(m_app.GetViewOption(), plan.m_RenderData.Compass);
    m_app.SetViewOption(1);
    EXPECT_EQ(plan.m_RenderData.Compass, 1);
    EXPECT_EQ(m_app.GetViewOption(), 1);
    plan.m_RenderData.Compass = 0;
    EXPECT_EQ(m_app.GetViewOption(), 0) << "read from the plan, not kept apart";
    // The fixture's application outlives this body while the source refers to a local of it, so
    // the source is removed before returning.
    m_app.SetActivePlanSource(nullptr);
}
