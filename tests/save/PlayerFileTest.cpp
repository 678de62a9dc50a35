// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerFile.h"

#include "CodePage.h"
#include "MainState.h"
#include "RuntimeError.h"
#include "TempFolder.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

std::string savedBytes(const std::string& money) {
    TempFolder folder;
    MainState state;
    state.setText(Field::Money, money);
    const auto path = playerFilePath(folder.path());
    SaveListToFile(path, state);
    return readBytes(path);
}

std::string loadedMoney(const std::string& bytes) {
    TempFolder folder;
    const auto path = playerFilePath(folder.path());
    writeBytes(path, bytes);
    MainState state;
    state.setText(Field::Money, "stale");
    LoadListFromFile(path, state);
    return state.text(Field::Money);
}

TEST(SaveListToFile, WritesTheMoneyAsOneCodePageLine) {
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
         "a?b\r\n"}, // malformed UTF-8
    };
    for (const auto& [money, bytes] : cases)
        EXPECT_EQ(savedBytes(money), bytes) << money;
}

TEST(SaveListToFile, ReplacesTheWholeFileAndChangesNothingInTheGame) {
    TempFolder folder;
    const auto path = playerFilePath(folder.path());
    writeBytes(path, "a much longer earlier content\r\nsecond line\r\n");
    MainState state;
    state.setText(Field::Money, "700");
    SaveListToFile(path, state);
    EXPECT_EQ(readBytes(path), "700\r\n");
    EXPECT_EQ(state.text(Field::Money), "700");
}

TEST(SaveListToFile, RaisesTheErrorOfTheFailingStep) {
    TempFolder folder;
    MainState state;
    struct Case {
        const char* name;
        std::filesystem::path path;
        int number;
        const char* description;
    };
    const Case cases[] = {
        {"a missing folder", folder.path() / "missing" / "player.vmf", kPathNotFoundError,
         "Path not found"},
        {"a folder in place of the file", folder.path(), kPathFileAccessError,
         "Path/File access error"},
        {"a full disk", "/dev/full", kDiskFullError, "Disk full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SaveListToFile(c.path, state);
            ADD_FAILURE() << "saved";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.description(), c.description);
        }
    }
}

TEST(LoadListFromFile, TakesTheLastNonEmptyLine) {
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
        EXPECT_EQ(state.text(Field::Money), "");
    }
}

TEST(LoadListFromFile, ReadsBackWhatWasSaved) {
    TempFolder folder;
    const auto path = playerFilePath(folder.path());
    for (const std::string money : {"1000", "-150", "9999.5", "\xc3\xa9\xe2\x82\xac"}) {
        MainState state;
        state.setText(Field::Money, money);
        SaveListToFile(path, state);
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

TEST(PlayerFilePath, JoinsTheFolderWithTheFileName) {
    EXPECT_EQ(playerFilePath("/opt/velmora"), "/opt/velmora/player.vmf");
    EXPECT_EQ(playerFilePath("/opt/velmora/"), "/opt/velmora/player.vmf");
    EXPECT_EQ(playerFilePath("/"), "/player.vmf");
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
    char buffer[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", buffer, sizeof buffer - 1), 0);
    EXPECT_EQ(programFolder(), std::filesystem::path(buffer).parent_path());
}

TEST(CodePage, MapsEveryByteToACharacterAndBack) {
    for (int byte = 1; byte < 256; ++byte) {
        const std::string original(1, static_cast<char>(byte));
        EXPECT_EQ(utf8ToCodePage(codePageToUtf8(original)), original) << byte;
    }
}

} // namespace
} // namespace velmora
