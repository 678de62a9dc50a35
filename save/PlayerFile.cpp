// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerFile.h"

#include "CodePage.h"
#include "MainState.h"
#include "RuntimeError.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmora {
namespace {

RuntimeError fileError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return RuntimeError(kDiskFullError, "Disk full");
    case ENOENT:
    case ENOTDIR:
        return RuntimeError(kPathNotFoundError, "Path not found");
    case EACCES:
    case EROFS:
    case EPERM:
        return RuntimeError(kPermissionDeniedError, "Permission denied");
    default:
        return RuntimeError(kPathFileAccessError, "Path/File access error");
    }
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    // Closes now, so that a failure to close is seen; returns 0 or an errno value.
    int close() {
        const int result = ::close(std::exchange(descriptor_, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int descriptor_;
};

bool isRegular(const Descriptor& file, mode_t* mode = nullptr) {
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (mode)
        *mode = status.st_mode & 07777;
    return true;
}

// Opens without waiting: a FIFO would block the game for ever, a device might never end.
Descriptor openWithoutBlocking(const std::filesystem::path& path, int flags) {
    return Descriptor(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

// The byte range of the last non-empty line. CR and LF both end lines; as empty lines are
// skipped, CR LF needs no case of its own.
class LastLineFinder {
public:
    void feed(const char* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (bytes[i] == '\r' || bytes[i] == '\n')
                endLineAt(offset_ + i);
        offset_ += count;
    }
    void finish() { endLineAt(offset_); }

    off_t start() const { return lastStart_; }
    std::size_t length() const { return lastLength_; }

private:
    void endLineAt(std::size_t end) {
        if (end > lineStart_) {
            lastStart_ = static_cast<off_t>(lineStart_);
            lastLength_ = end - lineStart_;
        }
        lineStart_ = end + 1;
    }

    std::size_t offset_ = 0;
    std::size_t lineStart_ = 0;
    off_t lastStart_ = 0;
    std::size_t lastLength_ = 0;
};

// The last non-empty line, found in a first pass that keeps nothing and read in a second,
// so that a huge line is held once at its own size.
std::string readLastLine(const Descriptor& file) {
    LastLineFinder finder;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {};
        if (count == 0)
            break;
        finder.feed(buffer, static_cast<std::size_t>(count));
    }
    finder.finish();
    std::string line(finder.length(), '\0');
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t count = ::pread(file.get(), line.data() + done, line.size() - done,
                                      finder.start() + static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break; // the file shrank meanwhile
        done += static_cast<std::size_t>(count);
    }
    line.resize(done);
    return line;
}

// The mode of an existing player file, which a save must keep, or nothing when there is no
// file yet. Whatever else stands at the path (a folder, a FIFO, a device, a file that may
// not be written) fails here, before anything is written.
std::optional<mode_t> existingFileMode(const std::filesystem::path& path) {
    Descriptor file = openWithoutBlocking(path, O_WRONLY);
    if (!file.isOpen()) {
        if (errno == ENOENT)
            return std::nullopt;
        throw fileError(errno);
    }
    mode_t mode = 0;
    if (!isRegular(file, &mode))
        throw fileError(EINVAL);
    return mode;
}

// Creates a new file beside the player file and names it in temporary; the name is free
// when O_EXCL lets it through.
int createTemporaryFile(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        temporary = path;
        temporary += ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return descriptor;
        if (errno != EEXIST)
            throw fileError(errno);
    }
}

int writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

// The content reaches the disk under a name of its own and only then takes the player
// file's name, so that a failure at any step leaves the earlier file whole.
void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::optional<mode_t> mode = existingFileMode(path);
    std::filesystem::path temporary;
    Descriptor file(createTemporaryFile(path, temporary));
    int error = 0;
    if (mode && ::fchmod(file.get(), *mode) != 0)
        error = errno;
    if (!error)
        error = writeAll(file, bytes);
    if (!error && ::fsync(file.get()) != 0)
        error = errno;
    if (const int closeError = file.close(); !error)
        error = closeError;
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        throw fileError(error);
    }
    // The new name itself reaches the disk with the folder.
    std::filesystem::path folder = path.parent_path();
    Descriptor directory =
        openWithoutBlocking(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    if (directory.isOpen())
        ::fsync(directory.get());
}

// A link is followed, so that the file it names is the one replaced.
std::filesystem::path followLinks(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const auto target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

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
    replaceFile(followLinks(strPrintToFile), line);
}

void LoadListFromFile(const std::filesystem::path& sourceFile, MainState& state) {
    state.setText(Field::Money, "");
    const Descriptor file = openWithoutBlocking(sourceFile, O_RDONLY);
    if (!file.isOpen() || !isRegular(file))
        return;
    std::string lastLine = readLastLine(file);
    if (lastLine.empty())
        return;
    try {
        std::string money = codePageToUtf8(lastLine);
        lastLine = std::string();
        state.setText(Field::Money, std::move(money));
    } catch (const RuntimeError&) {
        // Without a converter the line cannot be read; the money stays empty.
    }
}

} // namespace velmora
