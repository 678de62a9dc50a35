// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerFile.h"

#include "CodePage.h"
#include "MainState.h"
#include "RuntimeError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

RuntimeError fileError(int error) {
    switch (error) {
    case ENOSPC:
        return RuntimeError(kDiskFullError, "Disk full");
    case ENOENT:
        return RuntimeError(kPathNotFoundError, "Path not found");
    case EACCES:
    case EROFS:
    case EPERM:
        return RuntimeError(kPermissionDeniedError, "Permission denied");
    default:
        return RuntimeError(kPathFileAccessError, "Path/File access error");
    }
}

// Opens a regular file only: a FIFO would block the game for ever and a device such as
// /dev/zero would never end. Opening does not wait for a FIFO's writer.
File openRegularFile(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    File file(::fdopen(descriptor, "rb"));
    if (!file)
        ::close(descriptor);
    return file;
}

// Splits at CR LF, a lone CR or a lone LF and keeps the last line that is not empty.
class LastLineReader {
public:
    void feed(const char* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const char c = bytes[i];
            const bool lfAfterCr = c == '\n' && afterCr_;
            afterCr_ = c == '\r';
            if (c == '\r' || c == '\n') {
                if (!lfAfterCr)
                    endLine();
            } else {
                line_ += c;
            }
        }
    }
    std::string finish() {
        endLine();
        return lastNonEmpty_;
    }

private:
    void endLine() {
        if (!line_.empty())
            lastNonEmpty_.swap(line_);
        line_.clear();
    }

    std::string line_;
    std::string lastNonEmpty_;
    bool afterCr_ = false;
};

} // namespace

std::filesystem::path programFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path(error);
    return executable.parent_path();
}

std::filesystem::path playerFilePath(const std::filesystem::path& folder) {
    return folder / "player.vmf";
}

void SaveListToFile(const std::filesystem::path& strPrintToFile, const MainState& state) {
    const std::string line = utf8ToCodePage(state.text(Field::Money)) + "\r\n";
    File file(std::fopen(strPrintToFile.c_str(), "wb"));
    if (!file)
        throw fileError(errno);
    if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size())
        throw fileError(errno);
    if (std::fclose(file.release()) != 0)
        throw fileError(errno);
}

void LoadListFromFile(const std::filesystem::path& sourceFile, MainState& state) {
    state.setText(Field::Money, "");
    File file = openRegularFile(sourceFile);
    if (!file)
        return;
    LastLineReader reader;
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        reader.feed(buffer, count);
    if (std::ferror(file.get()))
        return;
    const std::string lastLine = reader.finish();
    if (lastLine.empty())
        return;
    try {
        state.setText(Field::Money, codePageToUtf8(lastLine));
    } catch (const RuntimeError&) {
        // Without a converter the line cannot be read; the money stays empty.
    }
}

} // namespace velmora
