// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerFile.h"

#include "AllocationCounter.h"
#include "CodePage.h"
#include "MainState.h"
#include "RuntimeError.h"
#include "TempFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmora {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Saves and loads the player file in temporary folders and checks the bytes on disk, the money
// text and the errors raised. savedBytes and loadedMoney take one value through a save or a load,
// and numberOfSaveInChild runs a save in a forked process where a limit, a mount or a blocked open
// must stay away from the test. A save writes the money as one code page line and reports failure
// as a RuntimeError; a load takes the last non-empty line and, when it cannot read, leaves the
// money empty without an error. The remaining tests cover the paths and the code page mapping.
std::string savedBytes(const std::string& money) {
    TempFolder folder;
    MainState state;
    state.setText(Field::Money, money);
    const auto path = playerFilePath(folder.path());
    SaveListToFile(path, state);
    return readBytes(path);
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order, so only the sorted list can be
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

// Saves money to path in a child process, so that a limit set by prepare or a save that
// blocks cannot touch the test itself. Gives the number of the RuntimeError raised, 0 for
// a save that succeeded, 1 for any other failure, or -1 when the child had not finished
// within ten seconds (it is then killed).
int numberOfSaveInChild(const std::filesystem::path& path, const std::string& money,
                        const std::function<void()>& prepare = {}) {
    const pid_t child = fork();
    if (child == 0) {
        // Stands for any failure that is not a RuntimeError, because only a finished save or a
        // caught RuntimeError replaces it.
        int number = 1;
        try {
            if (prepare)
                prepare();
            MainState state;
            state.setText(Field::Money, money);
            SaveListToFile(path, state);
            number = 0;
        } catch (const RuntimeError& error) {
            number = error.number();
        } catch (...) {
        }
        // Ends the child without running exit handlers or flushing output buffers copied from the
        // test program, and keeps it from going on with the remaining tests. Only the low eight
        // bits reach the parent, so the numbers must lie in 0 to 255.
        _exit(number);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    // With WNOHANG the call gives 0 while the child still runs, so the loop can watch the deadline
    // instead of waiting for good.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal has no exit status and counts as another failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

std::string loadedMoney(const std::string& bytes) {
    TempFolder folder;
    const auto path = playerFilePath(folder.path());
    writeBytes(path, bytes);
    MainState state;
    // A load that never touched the money would show up as "stale" instead of passing for an empty
    // result.
    state.setText(Field::Money, "stale");
    LoadListFromFile(path, state);
    return state.text(Field::Money);
}

TEST(SaveListToFile, WritesTheMoneyAsOneCodePageLine) {
    // Some strings are split in two because a hex escape takes in every hex digit after it: "\x80"
    // followed directly by 5 would be read as one escape.
    const std::pair<std::string, std::string> cases[] = {
        {"1000", "1000\r\n"},
        {"", "\r\n"},
        {" -5.5 ", " -5.5 \r\n"},
        {"\xe2\x82\xac"
         "5",
         "\x80"
         "5\r\n"},                      // the euro sign has a byte of its own
        {"caf\xc3\xa9", "caf\xe9\r\n"}, // so has e-acute
        {"\xe6\x97\xa5"
         "1",
         "?1\r\n"},               // a CJK character has none
        {"\xc2\x81", "\x81\r\n"}, // read from an undefined byte, saved as it
        {"a\xff"
         "b",
         "a?b\r\n"},               // malformed UTF-8
        {"\xe6\x97\xa5", "?\r\n"}, // a character without a byte, at the very end
        {"\xed\x9f\xbf"
         "1",
         "?1\r\n"}, // the last lead byte before the surrogates
        {"\xef\xbf\xbd"
         "1",
         "?1\r\n"}, // the highest three-byte lead
        {"\xe6\x97"
         "A",
         "??A\r\n"},            // a lead whose third byte is no continuation: each byte alone
        {"\xe2\x82", "??\r\n"}, // a three-byte character cut short
        {"\xf0\x9f\x98\x80"
         "1",
         "?1\r\n"}, // a four-byte character is one character too
    };
    for (const auto& [money, bytes] : cases)
        EXPECT_EQ(savedBytes(money), bytes) << money;
}

TEST(SaveListToFile, ReplacesTheWholeFileAndChangesNothingInTheGame) {
    TempFolder folder;
    const auto path = playerFilePath(folder.path());
    // Longer than the new content, so that any remainder of the old file would show after the new
    // line.
    writeBytes(path, "a much longer earlier content\r\nsecond line\r\n");
    // A mode that a newly created file would hardly get by default, so finding it again shows that
    // the save carried it over.
    ASSERT_EQ(chmod(path.c_str(), 0604), 0);
    MainState state;
    state.setText(Field::Money, "700");
    SaveListToFile(path, state);
    EXPECT_EQ(readBytes(path), "700\r\n");
    EXPECT_EQ(state.text(Field::Money), "700");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u) << "the file keeps its permissions";
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"player.vmf"});
}

TEST(SaveListToFile, ReplacesTheFileThatALinkNames) {
    TempFolder folder;
    // Link and target lie in different folders, so the listing at the end shows whether the save
    // left anything beside the target.
    std::filesystem::create_directory(folder.path() / "real");
    const auto real = playerFilePath(folder.path() / "real");
    writeBytes(real, "100\r\n");
    const auto link = playerFilePath(folder.path());
    std::filesystem::create_symlink(real, link);
    MainState state;
    state.setText(Field::Money, "700");
    SaveListToFile(link, state);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(real), "700\r\n");
    EXPECT_EQ(namesIn(folder.path() / "real"), std::vector<std::string>{"player.vmf"});
}

TEST(SaveListToFile, AFailedWriteLeavesTheEarlierFileByteForByte) {
    TempFolder folder;
    const auto path = playerFilePath(folder.path());
    const std::string earlier = "1000\r\n";
    writeBytes(path, earlier);
    // A file-size limit of four bytes fails the write part-way, as a full disk does.
    const int number = numberOfSaveInChild(path, "123456789", [] {
        // Passing the limit raises SIGXFSZ, which by default ends the process. Once it is ignored
        // the write itself fails, and the save can report that.
        std::signal(SIGXFSZ, SIG_IGN);
        // The new line has 9 digits and CR LF, 11 bytes in all, so a limit of 4 lets the write
        // begin but not finish.
        const rlimit limit{4, 4};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(number, kDiskFullError);
    EXPECT_EQ(readBytes(path), earlier);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"player.vmf"})
        << "nothing left behind";
}

TEST(SaveListToFile, FailsAtOnceOnAnythingButARegularFileAndLeavesItAsItWas) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::function<bool(const std::filesystem::path&)> make; // false: not here
        std::filesystem::file_type type;
    };
    const Case cases[] = {
        {"a FIFO without a reader",
         [](const auto& path) { return mkfifo(path.c_str(), 0600) == 0; },
         std::filesystem::file_type::fifo},
        {"a folder", [](const auto& path) { return std::filesystem::create_directory(path); },
         std::filesystem::file_type::directory},
        // The numbers of /dev/full: a device that takes no bytes; creating one needs root.
        {"a device",
         [](const auto& path) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0; },
         std::filesystem::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.path() / c.name;
        // Creating the device fails without root; that case is then reported and passed over,
        // while the others still run.
        if (!c.make(path)) {
            std::cout << "not checked without the right to create it: " << c.name << "\n";
            continue;
        }
        // Opening a FIFO for writing normally waits for a reader, which is why the save runs in
        // the child with its time limit.
        EXPECT_EQ(numberOfSaveInChild(path, "700"), kPathFileAccessError) << "-1: it blocked";
        // symlink_status looks at the entry itself, so a regular file or a link put in its place
        // would be noticed.
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.type);
        // Removed first, so that the check for an empty folder sees only what the save itself may
        // have left.
        std::filesystem::remove(path);
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "nothing left behind";
    }
}

// A read-only file system: a tmpfs mounted read-only over the folder, in a mount namespace of
// the saving child's own, so that nothing outside the child ever sees it. Mounting needs root.
TEST(SaveListToFile, TakesAReadOnlyFileSystemForAPermissionError) {
    TempFolder folder;
    // An exit status of its own, within the eight bits, tells a mount that was refused from an
    // error of the save.
    constexpr int kNoMount = 200;
    const int number = numberOfSaveInChild(folder.path() / "player.vmf", "700", [&folder] {
        // The order matters: first a mount namespace for the child, then private propagation for
        // the whole tree, and only then the tmpfs. Without the second step a shared root could
        // pass the new mount on to the namespace the test runs in.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.path().c_str(), "tmpfs", MS_RDONLY, nullptr) != 0)
            _exit(kNoMount);
    });
    if (number == kNoMount)
        GTEST_SKIP() << "not checked without the right to mount a file system";
    EXPECT_EQ(number, kPermissionDeniedError);
    // The test does not see the child's tmpfs, so this looks at the real folder beneath it.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(SaveListToFile, RaisesTheErrorOfTheFailingStep) {
    TempFolder folder;
    MainState state;
    // Used as a path component below, where a folder would be needed.
    writeBytes(folder.path() / "file", "not a folder");
    struct Case {
        const char* name;
        std::filesystem::path path;
        int number;
        const char* description;
    };
    const Case cases[] = {
        {"a missing folder", folder.path() / "missing" / "player.vmf", kPathNotFoundError,
         "Path not found"},
        {"a file in place of the folder", folder.path() / "file" / "player.vmf", kPathNotFoundError,
         "Path not found"},
        {"a folder in place of the file", folder.path(), kPathFileAccessError,
         "Path/File access error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SaveListToFile(c.path, state);
            // Without this a save that raised nothing would pass unnoticed, as the checks stand
            // only in the handler.
            ADD_FAILURE() << "saved";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.description(), c.description);
        }
    }
}

TEST(LoadListFromFile, TakesTheLastNonEmptyLine) {
    // Only a line without any characters counts as empty, so three spaces are kept as the money.
    // Bytes the code page leaves undefined become the character of the same number: 0x81 turns
    // into U+0081, which is c2 81 in UTF-8. The text with a zero byte is given its length, since a
    // plain literal would end at the zero.
    const std::pair<std::string, std::string> cases[] = {
        {"1000\r\n", "1000"},
        {"500\r\n\r\n", "500"},
        {"700\r\n900\r\n", "900"},
        {"   \r\n", "   "},
        {"", ""},
        {"\r\n", ""},
        {"42", "42"},
        {"1\r2\r", "2"},   // a lone CR ends a line
        {"1\n2\n\n", "2"}, // so does a lone LF
        {"1\r\n\r\n\n\r", "1"},
        {"x\r\n12abc", "12abc"},
        {"\x80"
         "5\r\n",
         "\xe2\x82\xac"
         "5"},
        {"\x81\x8d\x8f\x90\x9d", "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [bytes, money] : cases)
        EXPECT_EQ(loadedMoney(bytes), money) << bytes;
}

TEST(LoadListFromFile, EmptiesTheMoneyFirstAndQuietlyGivesUpOnAFileItCannotRead) {
    TempFolder folder;
    MainState state;
    state.setText(Field::Money, "1000");
    std::vector<std::string> writes;
    const auto subscription =
        state.observe({[&](Field, const std::string& text) { writes.push_back(text); }});

    LoadListFromFile(folder.path() / "missing.vmf", state);
    EXPECT_EQ(state.text(Field::Money), "");
    LoadListFromFile(folder.path(), state); // a folder opens but cannot be read
    EXPECT_EQ(state.text(Field::Money), "");
    // Each failed load writes exactly once, the emptying, even when the money is already empty.
    EXPECT_EQ(writes, (std::vector<std::string>{"", ""}));
}

TEST(LoadListFromFile, ReadsNothingButARegularFile) {
    TempFolder folder;
    const auto fifo = folder.path() / "player.vmf";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Neither may block or grow without end; each leaves the money empty.
    for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path.string());
        MainState state;
        state.setText(Field::Money, "1000");
        const auto loaded = std::async(std::launch::async, [&] { LoadListFromFile(path, state); });
        ASSERT_EQ(loaded.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        // Read only once the future is ready, when the loading thread has finished with the state.
        EXPECT_EQ(state.text(Field::Money), "");
    }
}

TEST(LoadListFromFile, HoldsLittleMoreThanTheLineItTakes) {
    TempFolder folder;
    const auto path = playerFilePath(folder.path());
    const std::size_t size = 8 << 20;
    // The long line is neither first nor last: the reader must drop "12" for it and then still
    // hold it while passing the empty line. A 7 is one byte in the code page and in UTF-8, so the
    // money must have exactly this size.
    writeBytes(path, "12\r\n" + std::string(size, '7') + "\r\n\r\n");
    MainState state;
    // Sets the peak to what is held now, after the file's content has been released, so that peak
    // minus before counts only what the load itself adds.
    testing::resetPeak();
    const std::size_t before = testing::bytesHeld();
    LoadListFromFile(path, state);
    const std::size_t peak = testing::peakBytesHeld() - before;
    EXPECT_EQ(state.text(Field::Money).size(), size);
    // The line and its converted text, each once; growing strings by doubling held 4.4 times.
    EXPECT_LE(peak, 3 * size) << "held " << peak << " bytes for a line of " << size;
}

TEST(LoadListFromFile, ReadsBackWhatWasSaved) {
    TempFolder folder;
    const auto path = playerFilePath(folder.path());
    // The last text is an e-acute and a euro sign, both of which have a byte in the code page; a
    // character without one would come back as a question mark.
    for (const std::string money : {"1000", "-150", "9999.5", "\xc3\xa9\xe2\x82\xac"}) {
        MainState state;
        state.setText(Field::Money, money);
        SaveListToFile(path, state);
        // Overwritten so that the expected text can only come from the file.
        state.setText(Field::Money, "other");
        LoadListFromFile(path, state);
        EXPECT_EQ(state.text(Field::Money), money);
    }
}

TEST(LoadListFromFile, ChangesOnlyTheMoney) {
    TempFolder folder;
    const auto path = playerFilePath(folder.path());
    writeBytes(path, "321\r\n");
    MainState state;
    state.setText(Field::Stock, "12");
    state.setText(Field::Corporation, "Corp");
    LoadListFromFile(path, state);
    EXPECT_EQ(state.text(Field::Money), "321");
    EXPECT_EQ(state.text(Field::Stock), "12");
    EXPECT_EQ(state.text(Field::Corporation), "Corp");
}

// A single slash joins the two, whether or not the folder already ends in one.
TEST(PlayerFilePath, JoinsTheFolderWithTheFileName) {
    EXPECT_EQ(playerFilePath("/opt/velmora"), "/opt/velmora/player.vmf");
    EXPECT_EQ(playerFilePath("/opt/velmora/"), "/opt/velmora/player.vmf");
    EXPECT_EQ(playerFilePath("/"), "/player.vmf");
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
    char buffer[4096] = {};
    // readlink does not end its text with a zero. The zeroed buffer and the one byte held back
    // make sure that there is one.
    ASSERT_GT(readlink("/proc/self/exe", buffer, sizeof buffer - 1), 0);
    EXPECT_EQ(programFolder(), std::filesystem::path(buffer).parent_path());
}

// Two bytes sharing one character would fail here, as that character can turn back into only one
// of them. The undefined bytes take part as well; the zero byte is left out.
TEST(CodePage, MapsEveryByteToACharacterAndBack) {
    for (int byte = 1; byte < 256; ++byte) {
        const std::string original(1, static_cast<char>(byte));
        EXPECT_EQ(utf8ToCodePage(codePageToUtf8(original)), original) << byte;
    }
}

} // namespace
} // namespace velmora
