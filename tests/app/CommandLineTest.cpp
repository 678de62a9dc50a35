// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program with its options and no display at all, or one that cannot be
// opened: each answer must come on the right stream with the right status.
#include "AppInfo.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Starts the built program as a child process and compares its exit code, standard output and
// standard error with what is expected. answers_data fills a table and answers runs once per row,
// in an environment stripped of display settings apart from the row's own. silentDisplay stands
// apart: it poses as an X server that lets a client connect and says nothing, and expects the
// program to give up by itself.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void silentDisplay();
};

void CommandLineTest::answers_data() {
    using namespace velmora::AppInfo;
    const QString version = QRegularExpression::escape(
        QString("velmora %1.%2.%3\n").arg(kMajor).arg(kMinor).arg(kRevision));
    // The command's name, not the path the test runs it by.
    const QString help = QString("Usage: velmora \\[options\\]\n%1:.*-h, --help.*-v, --version")
                             .arg(QRegularExpression::escape(kTitle));
    const QString tryHelp = "\nTry 'velmora --help'.\n$";
    // The name goes into the pattern unescaped, so a name with pattern characters, such as the [
    // in the escape sequence row, is escaped by the caller.
    const auto unknown = [&](const QString& name) {
        return "^velmora: Unknown option '" + name + "'\\." + tryHelp;
    };

    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // empty: DISPLAY unset
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // whole-text patterns
    QTest::addColumn<QString>("err");
    // Output sent to a file cannot be read back through QProcess, so a row that names one expects
    // an empty out.
    QTest::addColumn<QString>("stdoutFile"); // empty: read back

    QTest::newRow("--version") << QStringList{"--version"} << QString() << 0 << "^" + version + "$"
                               << "^$" << QString();
    QTest::newRow("-v") << QStringList{"-v"} << QString() << 0 << "^" + version + "$"
                        << "^$" << QString();
    QTest::newRow("--help") << QStringList{"--help"} << QString() << 0 << "^" + help << "^$"
                            << QString();
    QTest::newRow("-h") << QStringList{"-h"} << QString() << 0 << "^" + help << "^$" << QString();
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << QString() << 0 << "^" + help << "^$" << QString();
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << QString() << 2 << "^$" << unknown("bogus") << QString();
    QTest::newRow("unknown beside a known one") << QStringList{"--version", "--bogus"} << QString()
                                                << 2 << "^$" << unknown("bogus") << QString();
    // The single dash must read platform as one whole name, not as the letters p, l, a and so on,
    // and its value xcb must draw no message.
    QTest::newRow("Qt's own option is not taken") << QStringList{"-platform", "xcb"} << QString()
                                                  << 2 << "^$" << unknown("platform") << QString();
    QTest::newRow("no --help-all")
        << QStringList{"--help-all"} << QString() << 2 << "^$" << unknown("help-all") << QString();
    QTest::newRow("an argument") << QStringList{"savegame"} << QString() << 2 << "^$"
                                 << "^velmora: unexpected argument 'savegame'" + tryHelp
                                 << QString();

    // No display on this port: nothing listens there during the test.
    const QString unreachable = ":65000";
    QTest::newRow("no display") << QStringList{} << QString() << 1 << "^$"
                                << "^velmora: no X display to open: DISPLAY is not set\n$"
                                << QString();
    QTest::newRow("a display that cannot be opened")
        << QStringList{} << unreachable << 1 << "^$"
        << "^velmora: cannot open the X display \"" + unreachable + "\"\n$" << QString();
    QTest::newRow("--version needs no display")
        << QStringList{"--version"} << unreachable << 0 << "^" + version + "$"
        << "^$" << QString();
    QTest::newRow("--help needs no display")
        << QStringList{"--help"} << unreachable << 0 << "^" + help << "^$" << QString();

    // An answer lost on the way is a failure, said on stderr.
    QTest::newRow("--version to a full disk")
        << QStringList{"--version"} << QString() << 1 << "^$"
        << "^velmora: cannot write the version: No space left on device\n$"
        << "/dev/full";
    QTest::newRow("--help to a full disk")
        << QStringList{"--help"} << QString() << 1 << "^$"
        << "^velmora: cannot write the help: No space left on device\n$"
        << "/dev/full";

    // Escape sequences, a bell, a C1 control introducer and a right-to-left override come
    // back as escapes; letters of other scripts as they are.
    QTest::newRow("an option's escape sequence is not echoed raw")
        << QStringList{"--bo\x1b[2Jgus"} << QString() << 2 << "^$"
        << unknown(QRegularExpression::escape("bo\\x1B[2Jgus")) << QString();
    QTest::newRow("an argument's controls are not echoed raw")
        << QStringList{QString::fromUtf8("a\x1b]0;title\x07\xc2\x9b"
                                         "31m\xe2\x80\xae"
                                         "b\tc")}
        << QString() << 2 << "^$"
        << "^velmora: unexpected argument '" +
               QRegularExpression::escape("a\\x1B]0;title\\x07\\u009B31m\\u202Eb\\x09c") + "'" +
               tryHelp
        << QString();
    QTest::newRow("other scripts are echoed as they are")
        << QStringList{QString::fromUtf8("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 \xe6\x97\xa5")}
        << QString() << 2 << "^$"
        << QString::fromUtf8("^velmora: unexpected argument '\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 "
                             "\xe6\x97\xa5'") +
               tryHelp
        << QString();
}

void CommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, stdoutFile);

    QProcess program;
    if (!stdoutFile.isEmpty())
        program.setStandardOutputFile(stdoutFile);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the tester's session sets must not decide the result; DISPLAY comes back below only
    // when the row names one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    // Letters of any script reach the program and its messages as they are.
    environment.insert("LC_ALL", "C.UTF-8");
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    program.setProcessEnvironment(environment);
    program.start(VELMORA_PROGRAM, arguments);
    // The wait is also false when the program could not be started, so that case ends here too and
    // not at the comparisons below.
    QVERIFY2(program.waitForFinished(10000), "the program did not answer and end");

    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // The option lets .* run across line ends, which the help pattern needs to get from --help to
    // --version. A match may lie anywhere in the text, so it is the ^ and $ in the rows that tie
    // it to the ends.
    const auto matches = [](const QString& pattern, const QString& text) {
        return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
            .match(text)
            .hasMatch();
    };
    QVERIFY2(matches(out, stdOut), qPrintable("stdout: " + stdOut));
    QVERIFY2(matches(err, stdErr), qPrintable("stderr: " + stdErr));
}

// An X display that takes connections and never answers, as a frozen server does: a socket
// in the abstract namespace where xcb looks first, so that nothing is written to disk.
void CommandLineTest::silentDisplay() {
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    // A failed bind moves on to the next number, so a name already in use is passed over; 4800
    // after the loop means that none could be bound.
    int number = 4700;
    for (; number < 4800; ++number) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(number);
        // Written from the second byte on: the first stays zero, which marks an abstract name on
        // Linux. Such a name ends where the length says and not at a terminator, so the length
        // must be exact: "/tmp/.X11-unix/X4700" is 20 bytes, and with the leading zero 21 are
        // counted after the offset of sun_path.
        std::memcpy(address.sun_path + 1, name.constData(), name.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0)
            break;
    }
    // Listening without accept is enough: the kernel completes the client's connect from the
    // backlog, and the client then waits for a reply that nobody writes.
    QVERIFY2(number < 4800 && listen(listener, 4) == 0, "no free display number to listen on");
    const QString display = ":" + QString::number(number);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", display);
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(VELMORA_PROGRAM);
    // Far beyond the program's own deadline: a hang fails here, not a slow machine.
    const bool ended = program.waitForFinished(60000);
    const qint64 elapsed = clock.elapsed();
    // Closed only after the wait, since closing earlier would end the silence under test, and
    // before the checks, because a failing one returns from the function at once.
    close(listener);
    QVERIFY2(ended, "the program still waits for a display that does not answer");
    qInfo("the line came after %lld ms", static_cast<long long>(elapsed));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // The 5.0 s is compared as text; the measured time is only logged, so a slow machine does not
    // fail here.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             "velmora: the X display \"" + display + "\" does not answer (waited 5.0 s)\n");
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// Makes a QCoreApplication and no GUI one, so the test itself runs without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
