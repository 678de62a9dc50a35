// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "AppInfo.h"
#include "TerminalText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The status of a usage error, as most command-line programs give it.
constexpr int kUsageError = 2;

// Whatever the program file is called, its messages name the game's command.
constexpr const char* kCommand = "velmora";

// Whether the whole text reached the stream.
bool print(std::FILE* stream, const QString& text) {
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// An answer on stdout that did not reach it (a full disk, a closed pipe) is a failure.
int answer(const QString& text, const char* what) {
    if (print(stdout, text))
        return 0;
    const int error = errno;
    print(stderr, QString("%1: cannot write the %2: %3\n")
                      .arg(kCommand, what, QString::fromLocal8Bit(std::strerror(error))));
    return 1;
}

// What the player typed, as a terminal may show it.
QString safe(const QString& text) {
    return QString::fromStdString(terminalSafe(text.toStdString()));
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    // Nothing to answer: no application object to build and tear down before the windows.
    if (argc <= 1)
        return std::nullopt;
    using namespace velmora::AppInfo;
    // A core application only: it needs no display, and it is gone before the windows start.
    // The help's usage line names argv[0]: the command's name, not the path it was run by.
    std::vector<char*> arguments(argv, argv + argc);
    char command[] = "velmora";
    arguments[0] = command;
    int count = argc;
    QCoreApplication core(count, arguments.data());
    QCoreApplication::setApplicationVersion(
        QString("%1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString(kTitle) +
                                     ": a trading game of buying and selling geckos.");
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all promises Qt's own options, which the game does not take.
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    const QString name = kCommand;
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, QString("%1: %2\nTry '%1 --help'.\n").arg(name, safe(parser.errorText())));
        return kUsageError;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QString("%1: unexpected argument '%2'\nTry '%1 --help'.\n")
                          .arg(name, safe(parser.positionalArguments().constFirst())));
        return kUsageError;
    }
    if (parser.isSet(help))
        return answer(parser.helpText(), "help");
    if (parser.isSet(version))
        return answer(name + ' ' + QCoreApplication::applicationVersion() + '\n', "version");
    return std::nullopt;
}
