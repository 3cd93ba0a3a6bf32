/*
 * Tests for the file dialogs, from the parsing of a filter string up to real dialog objects. The
 * filter functions are checked first on plain strings; the dialog tests then drive type changes
 * and read the result back from the name field. The dialogs also change the current folder, which
 * belongs to the whole process, so the fixture saves and restores it around each test.
 */
#include "CEXTFileDialog.h"
#include "CSaveFileDialog.h"
#include "FileDialogFilter.h"
#include "SystemFunctions.h"
#include "TempDir.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Description and pattern alternate between the bars, and the double bar at the end makes the
// empty entry that stops the parsing.
const std::string kDrawingFilter =
    "Kalvento3（圧縮形式）(*.ZCH)|*.ZCH|非圧縮形式 (*.ZCG)|*.ZCG|すべてのﾌｧｲﾙ (*.*)|*.*||";

TEST(FileDialogFilter, ParsesThePairsUpToTheEmptyEntry)
{
    const auto filters = FileDialogFilter::Parse(kDrawingFilter);
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[1].description, "非圧縮形式 (*.ZCG)");
    EXPECT_EQ(filters[1].pattern, "*.ZCG");
    // The description already ends in its pattern, so none is added; "Pictures" below has none and
    // gets it, with the semicolon turned into a space.
    EXPECT_EQ(FileDialogFilter::ToNameFilter(filters[0]), "Kalvento3（圧縮形式）(*.ZCH)");
    EXPECT_EQ(FileDialogFilter::ToNameFilter({"Pictures", "*.jpg;*.bmp"}), "Pictures (*.jpg *.bmp)");
    EXPECT_TRUE(FileDialogFilter::Parse("").empty());
    // B has no pattern after it, so only the complete pair A counts.
    EXPECT_EQ(FileDialogFilter::Parse("A|*.a|B").size(), 1u);
}

TEST(FileDialogFilter, DefaultExtensionFollowsTheChosenFilter)
{
    const auto filters = FileDialogFilter::Parse(kDrawingFilter);
    struct Case {
        int k;
        bool changed;
        std::string title;
        std::string defExt;
    };
    // The index k counts from 0. Index 2 is *.*, which gives no extension, so the default becomes
    // empty and still counts as a change; 3 and -1 lie outside the three filters and leave both
    // strings alone.
    const Case cases[] = {
        {0, true, "plan.ZCH", "ZCH"}, {1, true, "plan.ZCG", "ZCG"}, {2, true, "plan", ""},
        {3, false, "plan", "old"},    {-1, false, "plan", "old"},
    };
    for (const Case& sample : cases) {
        std::string title = "plan";
        std::string defExt = "old";
        EXPECT_EQ(FileDialogFilter::SetDefExtFromFilter(filters, sample.k, title, defExt), sample.changed);
        EXPECT_EQ(title, sample.title) << sample.k;
        EXPECT_EQ(defExt, sample.defExt) << sample.k;
    }
}

TEST(FileDialogFilter, TitleDropsFolderAndExtension)
{
    EXPECT_EQ(FileDialogFilter::TitleOf("/a/b/plan.ZCH"), "plan");
    EXPECT_EQ(FileDialogFilter::TitleOf("plan"), "plan");
    // Only the last extension goes; earlier dots belong to the title.
    EXPECT_EQ(FileDialogFilter::TitleOf("a.b.ZCG"), "a.b");
}

class FileDialogTest : public testing::Test {
protected:
    FileDialogTest() : m_previous(std::filesystem::current_path()) {}
    // This body runs before m_temp is destroyed, so the process has left the temporary folder by
    // then.
    ~FileDialogTest() override { std::filesystem::current_path(m_previous); }

    static std::string nameField(CBASEFileDialog& dialog)
    {
        // The field is found by the object name Qt gives it inside its own widget dialog; a native
        // dialog would have no such child, and the null result would be dereferenced.
        return dialog.Dialog().findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().toStdString();
    }

    TempDir m_temp;
    std::filesystem::path m_previous;
};

TEST_F(FileDialogTest, SaveDialogRenamesTheFileWhenTheTypeChanges)
{
    CSaveFileDialog dialog(false, "ZCH", "plan.ZCH", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kDrawingFilter);
    EXPECT_EQ(nameField(dialog), "plan.ZCH");

    // The way the dialog reports a new type when the user picks it.
    emit dialog.Dialog().filterSelected(dialog.Dialog().nameFilters().at(1));
    EXPECT_EQ(nameField(dialog), "plan.ZCG");
    EXPECT_EQ(dialog.GetDefExt(), "ZCG");
    EXPECT_EQ(dialog.Dialog().defaultSuffix(), QStringLiteral("ZCG"));

    // Index 2 is the *.* filter, so the name loses its extension and no default one is left.
    dialog.OnTypeChange(2);
    EXPECT_EQ(nameField(dialog), "plan");
    EXPECT_EQ(dialog.GetDefExt(), "");
    // A new name is accepted: the file need not exist.
    EXPECT_EQ(dialog.Dialog().fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(dialog.Dialog().testOption(QFileDialog::DontConfirmOverwrite));
}

// A plain drawing is offered for saving under its own type, as the document asks.
TEST_F(FileDialogTest, SaveDialogShowsTheTypeItIsGiven)
{
    struct Case {
        const char* name;
        const char* defExt;
        int filter;
    };
    // SelectFilter counts from 1, unlike OnTypeChange. Number 9 is past the three filters and
    // shows the first one, yet the name stays plan.ZCG: selecting a filter this way does not
    // rename the file.
    for (const Case& sample :
         {Case{"plan.ZCG", "ZCG", 2}, Case{"plan.ZCH", "ZCH", 1}, Case{"plan.ZCG", "ZCG", 9}}) {
        CSaveFileDialog dialog(false, sample.defExt, sample.name, OFN_HIDEREADONLY, kDrawingFilter);
        dialog.SelectFilter(sample.filter);
        const int shown = sample.filter <= 3 ? sample.filter : 1;
        EXPECT_EQ(dialog.Dialog().selectedNameFilter(), dialog.Dialog().nameFilters().at(shown - 1))
            << sample.filter;
        EXPECT_EQ(nameField(dialog), sample.name);
        EXPECT_EQ(dialog.GetDefExt(), sample.defExt);
    }
}

TEST_F(FileDialogTest, OpenDialogKeepsTheNameAndRequiresAnExistingFile)
{
    CEXTFileDialog dialog(true, "ZCG", "plan.ZCH", OFN_HIDEREADONLY | OFN_CREATEPROMPT | OFN_SHOWHELP,
                          kDrawingFilter);
    // For opening, the create prompt and the help button are dropped from the flags and the file
    // must exist.
    EXPECT_EQ(dialog.GetFlags(), unsigned(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST));
    EXPECT_EQ(dialog.Dialog().fileMode(), QFileDialog::ExistingFile);
    // The same call renames the file in the save dialog; here an existing file is being chosen, so
    // its name and the default extension stay.
    dialog.OnTypeChange(1);
    EXPECT_EQ(nameField(dialog), "plan.ZCH");
    EXPECT_EQ(dialog.GetDefExt(), "ZCG");
}

TEST_F(FileDialogTest, StartsInTheSuggestedFolderAndRestoresTheCurrentFolder)
{
    const std::filesystem::path start = std::filesystem::current_path();
    const std::filesystem::path folder = m_temp.file("drawings");
    std::filesystem::create_directories(folder);
    {
        // The constructor moves the process to the folder of the suggested path and leaves the
        // bare name in the field. The inner scope ends the dialog's life, which brings the old
        // folder back.
        CEXTFileDialog dialog(true, "ZCG", (folder / "plan.ZCG").string(), 0, kDrawingFilter);
        EXPECT_EQ(std::filesystem::current_path(), folder);
        EXPECT_EQ(nameField(dialog), "plan.ZCG");
    }
    EXPECT_EQ(std::filesystem::current_path(), start);
    {
        // A name without a folder gives nowhere to move to, so the current folder stays.
        CEXTFileDialog dialog(true, "ZCG", "bare.ZCG", 0, kDrawingFilter);
        EXPECT_EQ(std::filesystem::current_path(), start);
        EXPECT_EQ(nameField(dialog), "bare.ZCG");
    }
}

TEST_F(FileDialogTest, OpensInTheDocumentsFolderRatherThanTheProgramFolder)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString home = QDir::homePath();
    // A drawing's own folder is kept.
    std::filesystem::current_path(m_temp.path());
    EXPECT_EQ(CBASEFileDialog::StartFolder(), QString::fromStdString(m_temp.path().string()));
    // A missing remembered folder leaves the program folder current.
    std::string program;
    ASSERT_TRUE(GetProgramFolderPath(program));
    std::filesystem::current_path(program);
    // This holds only while the documents folder does not exist, so it has to run before mkpath
    // creates it; afterwards the same call prefers documents to home.
    EXPECT_EQ(CBASEFileDialog::StartFolder(), home) << "no documents folder yet";
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(CBASEFileDialog::StartFolder(), documents);
    // Removed again so that a repeated run finds no documents folder at the check above.
    QDir(documents).removeRecursively();
}

} // namespace
