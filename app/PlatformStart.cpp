// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformStart.h"

#include "TerminalText.h"

#include <QGuiApplication>
#include <QMutex>
#include <QString>
#include <QtGlobal>
#include <unistd.h>
#include <vector>

namespace {

// Owns copies of the category and text, because the context handed to a message handler is not to
// be relied on after the call.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Guards held and holding, since Qt may call the handler from any thread.
QMutex heldLock;
std::vector<HeldMessage> held;
std::string platformName;
QtMessageHandler qtHandler = nullptr;
bool holding = false;

// Skips blank lines and gives an empty string when there is no other, which holdMessage() takes as
// no reason found.
std::string firstLine(const QString& text) {
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            return terminalSafe(line.trimmed().toStdString());
    return {};
}

std::string platformQuoted() {
    return '"' + terminalSafe(platformName.empty() ? "xcb" : platformName) + '"';
}

// Keeps ordinary messages for finish() to replay. A fatal one ends the program here, because Qt
// aborts once the handler returns.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    QMutexLocker lock(&heldLock);
    if (type == QtFatalMsg) {
        // Qt's last words advise reinstalling; the platform's own warning before says why.
        std::string why;
        for (const HeldMessage& message : held)
            if (message.type != QtDebugMsg && message.category.startsWith("qt.qpa")) {
                // The first qt.qpa message that is not debug output gives the reason; the fatal
                // text serves only when that yields nothing.
                why = firstLine(message.text);
                break;
            }
        if (why.empty())
            why = firstLine(text);
        const std::string line =
            "velmora: Qt's platform " + platformQuoted() + " cannot start: " + why + '\n';
        [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
        _exit(1);
    }
    held.push_back({type, context.category, text});
}

} // namespace

PlatformStart::PlatformStart(std::string platform) {
    // The state is ready before the handler is installed, as messages may arrive from then on. It
    // is shared by the whole file, so only one PlatformStart may be live at a time.
    platformName = std::move(platform);
    holding = true;
    qtHandler = qInstallMessageHandler(holdMessage);
}

PlatformStart::~PlatformStart() {
    finish();
}

std::optional<std::string> PlatformStart::finish() {
    QMutexLocker lock(&heldLock);
    // Makes a second call harmless, as when the destructor follows an explicit finish().
    if (!holding)
        return std::nullopt;
    holding = false;
    qInstallMessageHandler(qtHandler);
    if (!QGuiApplication::primaryScreen()) {
        // Dropped unwritten, so that the caller's one line stands alone.
        held.clear();
        return "velmora: Qt's platform " + platformQuoted() + " has no screen to show the game on";
    }
    // The messages are taken out under the lock and replayed without it, so that Qt's handler does
    // not run while heldLock is held.
    std::vector<HeldMessage> messages;
    messages.swap(held);
    lock.unlock();
    for (const HeldMessage& message : messages) {
        // Only the category was kept, so file, line and function are passed as unknown.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qtHandler(message.type, context, message.text);
    }
    return std::nullopt;
}
