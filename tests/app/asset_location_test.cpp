/*
 * Checks how the asset folder is chosen, on real folders made by the fixture. The program's folder
 * and the environment's value are passed in as arguments, so the tests leave the process
 * environment alone. A folder with a scenes subfolder is enough to be taken, which is what
 * withScenes makes. The order held here is the environment's folder, then assets beside the
 * program, then the installed share folder.
 */
#include "app/asset_location.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/test_folder.hpp"

namespace {

namespace fs = std::filesystem;

// A folder tree of one test: an installed layout (games/, share/games/reefrun/) and loose folders.
class AssetLocationTest : public ::testing::Test {
protected:
    AssetLocationTest() { fs::create_directories(root_ / "games"); }

    fs::path withScenes(const fs::path& relative) const {
        fs::create_directories(root_ / relative / "scenes");
        return root_ / relative;
    }

    // Must stay above root_, which refers to this object's path and is bound in order of
    // declaration.
    reeftest::TestFolder folder_{"reefrun-assets"};
    const fs::path& root_ = folder_.path();
};

TEST_F(AssetLocationTest, TheInstalledLayoutIsFoundFromTheProgramsFolder) {
    const fs::path installed = withScenes("share/games/reefrun");
    // Paths compare by spelling, not by the folder they lead to, so the result must hold no ".."
    // step.
    EXPECT_EQ(reefrun::findAssetRoot(root_ / "games", nullptr), installed.lexically_normal());
    EXPECT_EQ(reefrun::findAssetRoot(root_ / "games", ""), installed.lexically_normal());
}

TEST_F(AssetLocationTest, AssetsNextToTheProgramComeBeforeTheInstalledOnes) {
    withScenes("share/games/reefrun");
    const fs::path beside = withScenes("games/assets");
    EXPECT_EQ(reefrun::findAssetRoot(root_ / "games", nullptr), beside);
}

TEST_F(AssetLocationTest, TheEnvironmentWinsAndIsNeverSecondGuessed) {
    withScenes("games/assets");
    const fs::path chosen = withScenes("elsewhere");
    EXPECT_EQ(reefrun::findAssetRoot(root_ / "games", chosen.c_str()), chosen);

    // Assets beside the program exist here, so falling back would succeed; a chosen folder without
    // scenes has to throw instead.
    const std::string empty = (root_ / "empty").string();
    try {
        reefrun::findAssetRoot(root_ / "games", empty.c_str());
        FAIL() << "a folder without scenes was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("REEFRUN_ASSETS is " + empty), std::string::npos) << e.what();
    }
}

TEST_F(AssetLocationTest, NoAssetsIsAnErrorNamingWhereItLooked) {
    try {
        reefrun::findAssetRoot(root_ / "games", nullptr);
        FAIL() << "no error without assets";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find((root_ / "games/assets").string()), std::string::npos) << message;
        EXPECT_NE(message.find((root_ / "share/games/reefrun").string()), std::string::npos) << message;
    }
}

TEST(ExecutableFolder, IsTheFolderOfTheRunningTest) {
    // Both sides are resolved to real paths, so a link on the way to the test program makes no
    // difference.
    EXPECT_EQ(fs::canonical(reefrun::executableFolder()), fs::canonical("/proc/self/exe").parent_path());
}

}  // namespace
