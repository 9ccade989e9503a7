#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "game/data_location.h"

namespace fs = std::filesystem;

namespace rm {
namespace {

class DataLocation : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("rallymoor-location-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "home");
    }
    void TearDown() override {
        ::chmod((root / "bin").c_str(), 0755);
        fs::remove_all(root);
    }
    DataLocationInputs Inputs(bool installed) const { return {root / "bin", root / "home", installed}; }
    fs::path root;
};

TEST_F(DataLocation, PortableCopyKeepsDataBesideTheProgram) {
    EXPECT_EQ(ChooseDataFolder(Inputs(false)), root / "bin" / "Data");
    fs::create_directory(root / "bin" / "Data");
    EXPECT_EQ(ChooseDataFolder(Inputs(false)), root / "bin" / "Data");
}

TEST_F(DataLocation, InstalledProgramUsesTheUsersFolderEvenWhenItsTreeIsWritable) {
    // As root every folder is writable; an install tree still gets no Data/.
    EXPECT_EQ(ChooseDataFolder(Inputs(true)), root / "home" / "Data");
}

TEST_F(DataLocation, ExistingWritableDataBesideAnInstalledProgramIsKept) {
    fs::create_directory(root / "bin" / "Data");
    EXPECT_EQ(ChooseDataFolder(Inputs(true)), root / "bin" / "Data");
}

TEST_F(DataLocation, ReadOnlyProgramFolderFallsBackToTheUsersFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through any permission";
    ::chmod((root / "bin").c_str(), 0555);
    EXPECT_EQ(ChooseDataFolder(Inputs(false)), root / "home" / "Data");
}

TEST_F(DataLocation, AFileNamedDataIsNotAFolderToSaveIn) {
    std::FILE* f = std::fopen((root / "bin" / "Data").c_str(), "w");
    std::fclose(f);
    EXPECT_EQ(ChooseDataFolder(Inputs(false)), root / "home" / "Data");
}

}  // namespace
}  // namespace rm
