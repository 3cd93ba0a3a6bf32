/*
 * Checks how the settings holder settles on its library folder and extension library folder. A
 * configured folder is tried first, then "datalib" in the user data folder, and then the folder
 * chooser is asked; a choice that yields no library ends in a message box. The extension folder is
 * kept if it holds a library and otherwise becomes "extlib" beside the library folder. Small index
 * files in the host's temporary folder play the libraries, so the order of the search shows in
 * which folder wins.
 */
#include "LibraryFolderSearch.h"
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "FakeEnvHost.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

const char* const kNotFound =
    "ライブラリが見つかりません。動作は保証されません。\n正しくセットアップされていない可能性があります。";

// The index file is what turns a folder into a library, and the single word in it is enough for
// the search. indexName may contain folders, so its parent path is created first.
void makeLibrary(const std::filesystem::path& folder, const char* indexName = "scene/scene.idx")
{
    std::filesystem::create_directories((folder / indexName).parent_path());
    std::ofstream(folder / indexName) << "index";
}

// The message service is given a pointer to m_messages, so TearDown takes it out before the
// fixture and its members are destroyed.
class LibraryFolderSearchTest : public testing::Test {
protected:
    void SetUp() override { CMessageService::Install(&m_messages); }
    void TearDown() override { CMessageService::Install(nullptr); }

    std::filesystem::path userFolder(const char* name) const
    {
        return std::filesystem::path(m_host.GetWorkPath()) / name;
    }

    CHeadlessMessages m_messages;
    FakeEnvHost m_host;
};

TEST_F(LibraryFolderSearchTest, UserDataLibraryIsFoundAtTheFirstLoading)
{
    makeLibrary(userFolder("datalib"), "SCENE/Scene.IDX"); // found without regard to case
    CEnvData env(m_host);
    env.LoadLibraryFolders(m_host);
    EXPECT_EQ(env.LibraryFolder, userFolder("datalib").string());
    // No extension library yet: the sibling of the library folder.
    EXPECT_EQ(env.ExtLibraryFolder, userFolder("extlib").string());
    EXPECT_TRUE(m_host.ChooserStartFolders.empty());
    EXPECT_TRUE(m_messages.Boxes().empty());
    // Loading also stores both folders in the registry, in the same form as in the holder.
    EXPECT_EQ(m_host.GetProfile().GetProfileString("ArticleDB", "Directory"), env.LibraryFolder);
    EXPECT_EQ(m_host.GetProfile().GetProfileString("ExtArticleDB", "Directory"), env.ExtLibraryFolder);
}

TEST_F(LibraryFolderSearchTest, ConfiguredFolderComesFirstAndKeepsAnExtensionLibrary)
{
    makeLibrary(userFolder("datalib"));
    std::filesystem::path configured = m_host.Root() / "lib" / "datalib";
    makeLibrary(configured);
    // The index lies in the subfolder "kitchen", not in "ext" itself: an extension folder counts
    // when a folder below it is a library.
    makeLibrary(m_host.Root() / "ext" / "kitchen");
    CEnvData env(m_host);
    // The added "/" must be gone after loading, so the expected values are the plain paths.
    env.LibraryFolder = configured.string() + "/";
    env.ExtLibraryFolder = (m_host.Root() / "ext").string() + "/";
    env.LoadLibraryFolders(m_host);
    EXPECT_EQ(env.LibraryFolder, configured.string());
    EXPECT_EQ(env.ExtLibraryFolder, (m_host.Root() / "ext").string());
}

TEST_F(LibraryFolderSearchTest, ExtensionFolderWithoutALibraryBecomesTheSibling)
{
    std::filesystem::path configured = m_host.Root() / "lib" / "datalib";
    makeLibrary(configured);
    // The subfolder exists but has no index, so it must not count as a library.
    std::filesystem::create_directories(m_host.Root() / "ext" / "empty");
    CEnvData env(m_host);
    env.LibraryFolder = configured.string();
    env.ExtLibraryFolder = (m_host.Root() / "ext").string();
    EXPECT_TRUE(env.FindLibraryFolder(m_host));
    // False means that no extension library was found, yet the folder is still set to the sibling
    // path, which does not exist on disk here.
    EXPECT_FALSE(env.FindExtLibraryFolder(m_host));
    EXPECT_EQ(env.ExtLibraryFolder, (m_host.Root() / "lib" / "extlib").string());
}

TEST_F(LibraryFolderSearchTest, ChooserIsAskedAndACancelIsReported)
{
    std::filesystem::path chosen = m_host.Root() / "picked";
    makeLibrary(chosen);
    m_host.ChooserAnswers = {chosen.string() + "/"};
    CEnvData env(m_host);
    env.LoadLibraryFolders(m_host);
    EXPECT_EQ(env.LibraryFolder, chosen.string());
    ASSERT_EQ(m_host.ChooserStartFolders.size(), 1u);
    // The chooser opens at the default user library folder, although that folder was never made.
    EXPECT_EQ(m_host.ChooserStartFolders[0], userFolder("datalib").string());
    EXPECT_TRUE(m_messages.Boxes().empty());

    // Cancelled, or a folder without the index: the message, and the folder stays.
    FakeEnvHost other;
    // One answer for each loading: first Cancel, then an existing folder that lacks the index.
    other.ChooserAnswers = {std::nullopt, (other.Root()).string()};
    for (int loading = 0; loading < 2; ++loading) {
        CEnvData holder(other);
        holder.LoadLibraryFolders(other);
        EXPECT_EQ(holder.LibraryFolder, other.GetWorkPath() + "datalib");
    }
    // m_messages was empty just before, so these two boxes come from the two loadings, one each.
    ASSERT_EQ(m_messages.Boxes().size(), 2u);
    EXPECT_EQ(m_messages.Boxes()[0].text, kNotFound);
}

TEST(LibraryFolderPathTest, SiblingExtensionLibrary)
{
    using LibraryFolderSearch::SiblingExtLibrary;
    EXPECT_EQ(SiblingExtLibrary("D:\\lib\\datalib"), "D:\\lib\\extlib");
    EXPECT_EQ(SiblingExtLibrary("/home/u/datalib"), "/home/u/extlib");
    // Directly below the root, or without any separator, no sibling is formed and the path comes
    // back unchanged.
    EXPECT_EQ(SiblingExtLibrary("/datalib"), "/datalib");
    EXPECT_EQ(SiblingExtLibrary("datalib"), "datalib");
    EXPECT_EQ(LibraryFolderSearch::WithoutSeparator("/home/u/datalib/"), "/home/u/datalib");
    // A separator that is the whole path is the root and has to stay.
    EXPECT_EQ(LibraryFolderSearch::WithoutSeparator("/"), "/");
}

} // namespace
