/*
 * Checks how ChooseDataFolder and PrepareDataFolder pick the folder for saves from the program
 * folder, the user's folder and whether the program is installed. Each test works in a fresh tree
 * under the system temporary folder holding bin and home. A portable copy uses bin/Data, and an
 * installed one uses home/Data unless a Data folder already stands beside it. A read-only folder
 * or a file named Data sends the saves to home/Data, and PrepareDataFolder then reports the folder
 * passed over and whether its choice can be written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/data_location.h"
#include "support/unprivileged.h"

namespace fs = std::filesystem;

namespace rm {
namespace {

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class DataLocation : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart, and removing first clears what a killed
        // run left behind.
        root = fs::temp_directory_path() / ("rallymoor-location-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "home");
    }
    void TearDown() override {
        // Write permission is given back before the tree is removed, since a read-only folder may
        // keep its contents from being deleted.
        test::SetFolderReadOnly(root / "bin" / "Data", false);
        test::SetFolderReadOnly(root / "bin", false);
        fs::remove_all(root);
    }
    DataLocationInputs Inputs(bool installed) const { return {root / "bin", root / "home", installed}; }
    fs::path root;
};

TEST_F(DataLocation, PortableCopyKeepsDataBesideTheProgram) {
    // The choice does not need the folder to exist: the same path comes back before and after it
    // is made.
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

TEST_F(DataLocation, ReadOnlyProgramFolderFallsBackToTheUsersFolderAndSaysSo) {
    // A copy unpacked where it cannot write, and a Data/ made read-only with
    // the player's saves in it: both once showed four free slots unexplained.
    fs::create_directory(root / "bin" / "Data");
    // First the Data folder is read-only; then the program folder itself, with Data removed, so
    // that no new Data can be made there.
    for (const fs::path& readOnly : {root / "bin" / "Data", root / "bin"}) {
        fs::remove_all(root / "home" / "Data");
        if (readOnly == root / "bin") fs::remove(root / "bin" / "Data");
        // Where permissions cannot be set the test skips rather than reporting a failure the code
        // did not cause.
        if (!test::SetFolderReadOnly(readOnly, true)) GTEST_SKIP() << "no read-only folders here";
        const DataFolder f = PrepareDataFolder(Inputs(false));
        test::SetFolderReadOnly(readOnly, false);
        EXPECT_EQ(f.dir, root / "home" / "Data") << readOnly;
        EXPECT_EQ(f.passedOver, root / "bin" / "Data") << readOnly;
        EXPECT_TRUE(f.writable) << readOnly;
        EXPECT_TRUE(fs::is_directory(f.dir)) << readOnly;
    }
}

TEST_F(DataLocation, WhatThePlayerIsToldDependsOnWhereTheSavesWereExpected) {
    const fs::path bin = root / "bin" / "Data", home = root / "home" / "Data";
    Put(root / "file", "");
    const struct {
        const char* what;
        bool installed, dataIsAFile, homeIsAFile;
        fs::path dir, passedOver;
        bool writable;
    } cases[] = {
        {"portable copy", false, false, false, bin, {}, true},
        {"installed", true, false, false, home, {}, true},  // its saves are with the player by design
        {"portable, Data a file", false, true, false, home, bin, true},
        {"installed, Data a file", true, true, false, home, bin, true},
        {"nothing writable", false, true, true, home, bin, false},
        {"installed, nothing writable", true, false, true, home, {}, false},
    };
    for (const auto& c : cases) {
        // Each case starts from nothing: bin/Data and the whole home folder go, and a file put in
        // their place keeps the folder from being made.
        fs::remove_all(bin);
        fs::remove_all(root / "home");
        if (c.dataIsAFile) Put(bin, "");
        if (c.homeIsAFile) Put(root / "home", "");
        const DataFolder f = PrepareDataFolder(Inputs(c.installed));
        EXPECT_EQ(f.dir, c.dir) << c.what;
        EXPECT_EQ(f.passedOver, c.passedOver) << c.what;
        EXPECT_EQ(f.writable, c.writable) << c.what;
    }
}

TEST_F(DataLocation, AFileNamedDataIsNotAFolderToSaveIn) {
    Put(root / "bin" / "Data", "");
    EXPECT_EQ(ChooseDataFolder(Inputs(false)), root / "home" / "Data");
}

}  // namespace
}  // namespace rm
