// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourceLimits.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Descriptors the start needs beyond those open: the display connection, the event loops
// of the main, event-reading and pool threads, the plugins and fonts it reads.
constexpr int kStartDescriptors = 8;
// Descriptors the pool thread's event loop and a later file or font need once started.
constexpr int kSpareDescriptors = 3;

// How long the pool thread may take to run its first, empty task.
constexpr int kThreadStartMilliseconds = 10000;

[[noreturn]] void outOfMemory() {
    static const char line[] = "velmora: out of memory\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line, sizeof line - 1);
    _exit(1);
}

// Qt reports the memory it cannot have by throwing std::bad_alloc, which no caller catches.
[[noreturn]] void onTerminate() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            outOfMemory();
        } catch (...) {
        }
    }
    std::abort();
}

std::string descriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return {};
    return " (the limit is " + std::to_string(limit.rlim_cur) + ", ulimit -n)";
}

// Whether this many more descriptors can be opened now.
bool descriptorsToSpare(int count) {
    std::vector<int> spare;
    for (int i = 0; i < count; ++i) {
        const int descriptor = eventfd(0, EFD_CLOEXEC);
        if (descriptor < 0)
            break;
        spare.push_back(descriptor);
    }
    for (const int descriptor : spare)
        close(descriptor);
    return static_cast<int>(spare.size()) == count;
}

std::string tooFewDescriptors() {
    return "velmora: too few file descriptors left to show the windows" + descriptorLimit();
}

// Qt's warning of a thread it could not create would come before the one line that says so.
std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler qtHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    heldMessages.emplace_back(type, text);
}

} // namespace

std::optional<std::string> startFailure() {
    if (!descriptorsToSpare(kStartDescriptors))
        return tooFewDescriptors();
    return std::nullopt;
}

void endOnOutOfMemory() {
    // Not a new handler: code that catches the failure, as Qt's image readers do, goes on.
    std::set_terminate(onTerminate);
}

std::optional<std::string> reserveDrawingThread() {
    // From Qt 6.6 on, drawing has a pool of its own, which this turns off before anything is
    // drawn; the Qt of Debian 12 draws on the global pool given its thread below.
    qputenv("QT_NO_GUI_THREADPOOL", "1");
    if (!descriptorsToSpare(kSpareDescriptors))
        return tooFewDescriptors();

    // A thread Qt's pool cannot create takes its task with it: try one of our own first.
    try {
        std::thread([] {}).join();
    } catch (const std::system_error& error) {
        return std::string("velmora: cannot start a drawing thread: ") + error.what();
    }
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    QSemaphore started;
    qtHandler = qInstallMessageHandler(holdMessage);
    pool->start([&started] { started.release(); });
    const bool running = started.tryAcquire(1, kThreadStartMilliseconds);
    qInstallMessageHandler(qtHandler);
    std::vector<std::pair<QtMsgType, QString>> messages;
    messages.swap(heldMessages);
    if (!running)
        return "velmora: cannot start a drawing thread";
    for (const auto& [type, text] : messages)
        qtHandler(type, QMessageLogContext(), text);
    return std::nullopt;
}
