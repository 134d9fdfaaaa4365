// Reading and writing whole files: only regular files of sane size are read, and a write never
// puts a file in place of something that is not one.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/atomic_file.hpp"
#include "engine/core/file_text.hpp"
#include "support/test_folder.hpp"

namespace reeftest {
namespace {

namespace fs = std::filesystem;
using Outcome = engine::FileText::Outcome;

TEST(FileText, OnlyARegularFileNoLargerThanAllowedIsRead) {
    const TestFolder folder("reef-file-text");
    const fs::path small = folder.path() / "small.txt";
    std::ofstream(small) << "twelve bytes";
    const fs::path huge = folder.path() / "huge.txt";
    std::ofstream(huge) << "x";
    fs::resize_file(huge, std::uintmax_t(8) << 30);  // sparse: no disk, and no reading it whole either
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // opening it to read would wait for a writer
    struct Case {
        fs::path file;
        std::size_t largest;
        Outcome outcome;
        std::string text, problem;
    };
    const Case cases[] = {
        {small, 12, Outcome::Read, "twelve bytes", ""},
        {small, 11, Outcome::TooLarge, "", "larger than 11 bytes"},
        {huge, 1u << 20, Outcome::TooLarge, "", "larger than 1 MB"},
        {folder.path() / "none", 100, Outcome::Missing, "", "No such file or directory"},
        {folder.path(), 100, Outcome::Unreadable, "", "Is a directory"},
        {fifo, 100, Outcome::Unreadable, "", "not a regular file"},
        {"/dev/zero", 100, Outcome::Unreadable, "", "not a regular file"},
    };
    for (const Case& c : cases) {
        const engine::FileText read = engine::readFileText(c.file, c.largest);
        EXPECT_EQ(read.outcome, c.outcome) << c.file;
        EXPECT_EQ(read.text, c.text) << c.file;
        EXPECT_EQ(read.problem, c.problem) << c.file;
    }
}

// A sound file is held for as long as the game runs: read at its size, it is held once, and a file
// whose size says nothing (the kernel's own, size 0) is still read to its end.
TEST(FileText, AFileIsHeldAtItsOwnSizeAndOneOfUnknownSizeIsReadToItsEnd) {
    const TestFolder folder("reef-file-size");
    const fs::path big = folder.path() / "big.bin";
    const std::string bytes(std::size_t(300) << 10, 'x');
    std::ofstream(big, std::ios::binary) << bytes;
    const engine::FileText read = engine::readFileText(big, std::size_t(1) << 20);
    EXPECT_EQ(read.text, bytes);
    EXPECT_LT(read.text.capacity(), bytes.size() + 4096);

    const engine::FileText status = engine::readFileText("/proc/self/status", std::size_t(1) << 20);
    ASSERT_EQ(status.outcome, Outcome::Read) << status.problem;
    EXPECT_EQ(status.text.rfind("Name:", 0), 0u);
    EXPECT_NE(status.text.find("VmRSS:"), std::string::npos);
    EXPECT_EQ(engine::readFileText("/proc/self/status", 10).outcome, Outcome::TooLarge);
}

TEST(AtomicFile, ADeviceOrAFifoOfThatNameIsLeftAsItWas) {
    const TestFolder folder("reef-atomic-file");
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(engine::writeFileAtomically(fifo, "text"), "not a regular file, left as it was");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1) << "nothing beside it";
    const fs::path file = folder.path() / "file";
    EXPECT_EQ(engine::writeFileAtomically(file, "one"), "");
    EXPECT_EQ(engine::writeFileAtomically(file, "two"), "");
    EXPECT_EQ(engine::readFileText(file, 10).text, "two");
}

}  // namespace
}  // namespace reeftest
