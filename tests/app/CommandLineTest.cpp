// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program with its options and no display at all, or one that cannot be
// opened: each answer must come on the right stream with the right status.
#include "AppInfo.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void CommandLineTest::answers_data() {
    using namespace velmora::AppInfo;
    const QString version = QRegularExpression::escape(
        QString("velmora %1.%2.%3\n").arg(kMajor).arg(kMinor).arg(kRevision));
    const QString help = QString("Usage: .*velmora \\[options\\]\n%1:.*-h, --help.*-v, --version")
                             .arg(QRegularExpression::escape(kTitle));
    const QString tryHelp = "\nTry 'velmora --help'.\n$";
    const auto unknown = [&](const QString& name) {
        return "^velmora: Unknown option '" + name + "'\\." + tryHelp;
    };

    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // empty: DISPLAY unset
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // whole-text patterns
    QTest::addColumn<QString>("err");

    QTest::newRow("--version") << QStringList{"--version"} << QString() << 0 << "^" + version + "$"
                               << "^$";
    QTest::newRow("-v") << QStringList{"-v"} << QString() << 0 << "^" + version + "$"
                        << "^$";
    QTest::newRow("--help") << QStringList{"--help"} << QString() << 0 << "^" + help << "^$";
    QTest::newRow("-h") << QStringList{"-h"} << QString() << 0 << "^" + help << "^$";
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << QString() << 0 << "^" + help << "^$";
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << QString() << 2 << "^$" << unknown("bogus");
    QTest::newRow("unknown beside a known one")
        << QStringList{"--version", "--bogus"} << QString() << 2 << "^$" << unknown("bogus");
    QTest::newRow("Qt's own option is not taken")
        << QStringList{"-platform", "xcb"} << QString() << 2 << "^$" << unknown("platform");
    QTest::newRow("no --help-all")
        << QStringList{"--help-all"} << QString() << 2 << "^$" << unknown("help-all");
    QTest::newRow("an argument") << QStringList{"savegame"} << QString() << 2 << "^$"
                                 << "^velmora: unexpected argument 'savegame'" + tryHelp;

    // No display on this port: nothing listens there during the test.
    const QString unreachable = ":65000";
    QTest::newRow("no display") << QStringList{} << QString() << 1 << "^$"
                                << "^velmora: no X display to open: DISPLAY is not set\n$";
    QTest::newRow("a display that cannot be opened")
        << QStringList{} << unreachable << 1 << "^$"
        << "^velmora: cannot open the X display \"" + unreachable + "\"\n$";
    QTest::newRow("--version needs no display")
        << QStringList{"--version"} << unreachable << 0 << "^" + version + "$"
        << "^$";
    QTest::newRow("--help needs no display")
        << QStringList{"--help"} << unreachable << 0 << "^" + help << "^$";
}

void CommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    program.setProcessEnvironment(environment);
    program.start(VELMORA_PROGRAM, arguments);
    QVERIFY2(program.waitForFinished(10000), "the program did not answer and end");

    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const auto matches = [](const QString& pattern, const QString& text) {
        return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
            .match(text)
            .hasMatch();
    };
    QVERIFY2(matches(out, stdOut), qPrintable("stdout: " + stdOut));
    QVERIFY2(matches(err, stdErr), qPrintable("stderr: " + stdErr));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
