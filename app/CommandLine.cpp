// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "AppInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// The status of a usage error, as most command-line programs give it.
constexpr int kUsageError = 2;

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    // Nothing to answer: no application object to build and tear down before the windows.
    if (argc <= 1)
        return std::nullopt;
    using namespace velmora::AppInfo;
    // A core application only: it needs no display, and it is gone before the windows start.
    QCoreApplication core(argc, argv);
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

    const QString name = QCoreApplication::applicationName();
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, QString("%1: %2\nTry '%1 --help'.\n").arg(name, parser.errorText()));
        return kUsageError;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QString("%1: unexpected argument '%2'\nTry '%1 --help'.\n")
                          .arg(name, parser.positionalArguments().constFirst()));
        return kUsageError;
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, name + ' ' + QCoreApplication::applicationVersion() + '\n');
        return 0;
    }
    return std::nullopt;
}
