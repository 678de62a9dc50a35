// SPDX-License-Identifier: GPL-3.0-or-later
// Starts two programs in turn under the current X display and measures, for each run, the
// time from process start to its main window mapped and to the first frame the X server drew
// into it, the CPU time it used until then, and its peak resident memory; prints median,
// minimum and maximum of each figure and the ratio of the first program to the second. With
// -c it also counts, under callgrind, the instructions each program runs until its window is
// shown, painted and idle; with -o it times the first opening of every window of the game
// (the first program) from the key that opens it to its first painted frame.
//
//   velmora-startbench [-n RUNS] [-w WARMUP] [-s SETTLE_MS] [-o OPENING_RUNS] [-c DIR]
//                      TITLE_A PROGRAM_A TITLE_B PROGRAM_B

#include "ScreenWatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = ScreenWatch::Clock;
using std::chrono::milliseconds;

struct Program {
    std::string title;
    std::string path;
};

struct Run {
    double mappedMs = 0; // process start to main window mapped
    double drawnMs = 0;  // process start to the first frame drawn into it
    double paintMs = 0;  // mapped to the first frame: the first paint and its flush
    double cpuMs = 0;    // user + system time of all its threads at the first frame
    double settledCpuMs = 0;
    double peakRssMiB = 0; // VmHWM at the end of the settle time
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "velmora-startbench: %s\n", what.c_str());
    std::exit(2);
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Run time of every live thread of the process, in milliseconds.
double cpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    double ns = 0;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double runNs = 0;
        if (schedstat >> runNs)
            ns += runNs;
    }
    closedir(dir);
    return ns / 1e6;
}

double peakRssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

pid_t launch(const std::vector<std::string>& command) {
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid, int signal = SIGKILL) {
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

// Waits for the program's titled window to be drawn, ending the program on a time-out.
xcb_window_t waitDrawn(ScreenWatch& watch, pid_t pid, const std::string& title,
                       std::chrono::seconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        if (auto window =
                watch.waitDrawn(title, std::min(deadline, Clock::now() + milliseconds(50))))
            return *window;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail("the program ended before its window \"" + title + "\" was drawn");
        if (Clock::now() > deadline) {
            stop(pid);
            fail("no window \"" + title + "\" drawn within the time limit");
        }
    }
}

Run measure(ScreenWatch& watch, const Program& program, int settleMs) {
    watch.forget();
    const Clock::time_point start = Clock::now();
    const pid_t pid = launch({program.path});
    const xcb_window_t window = waitDrawn(watch, pid, program.title, std::chrono::seconds(20));
    Run run;
    run.cpuMs = cpuMs(pid);
    run.mappedMs = msBetween(start, watch.mappedAt(window));
    run.drawnMs = msBetween(start, watch.drawnAt(window));
    run.paintMs = run.drawnMs - run.mappedMs;
    watch.waitUntil(Clock::now() + milliseconds(settleMs));
    run.settledCpuMs = cpuMs(pid);
    run.peakRssMiB = peakRssMiB(pid);
    stop(pid);
    return run;
}

struct Summary {
    double median, min, max;
};

Summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

void printRuns(const std::vector<Run> (&results)[2]) {
    struct Figure {
        const char* name;
        double Run::*field;
    };
    const Figure figures[] = {
        {"start to mapped (ms)", &Run::mappedMs},      {"start to first frame (ms)", &Run::drawnMs},
        {"mapped to first frame (ms)", &Run::paintMs}, {"CPU to first frame (ms)", &Run::cpuMs},
        {"CPU +settle (ms)", &Run::settledCpuMs},      {"peak RSS (MiB)", &Run::peakRssMiB}};
    std::printf("%-26s %26s %26s %24s\n", "", "A median [min, max]", "B median [min, max]",
                "A/B median [min, max]");
    for (const Figure& figure : figures) {
        std::vector<double> a, b, ratio;
        for (size_t i = 0; i < results[0].size(); ++i) {
            a.push_back(results[0][i].*figure.field);
            b.push_back(results[1][i].*figure.field);
            ratio.push_back(b.back() > 0 ? a.back() / b.back() : 0);
        }
        const Summary sa = summarise(a), sb = summarise(b), sr = summarise(ratio);
        std::printf("%-26s %8.1f [%6.1f, %6.1f] %8.1f [%6.1f, %6.1f] %6.3f [%5.3f, %5.3f]"
                    "  (of medians %.3f)\n",
                    figure.name, sa.median, sa.min, sa.max, sb.median, sb.min, sb.max, sr.median,
                    sr.min, sr.max, sa.median / sb.median);
    }
}

// The instructions callgrind counted, from the summary line of its output file.
double countedInstructions(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("summary:", 0) == 0)
            return std::stod(line.substr(8));
    fail("no summary line in " + file);
}

// Runs the program under callgrind until its window is drawn and the program has been idle
// for a second, then ends it; gives the instructions counted.
double countUnderCallgrind(ScreenWatch& watch, const Program& program, const std::string& file) {
    watch.forget();
    const pid_t pid = launch(
        {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + file, program.path});
    waitDrawn(watch, pid, program.title, std::chrono::seconds(180));
    // Idle: under 10 ms of CPU time in the last second.
    double before = cpuMs(pid);
    for (;;) {
        watch.waitUntil(Clock::now() + milliseconds(1000));
        const double now = cpuMs(pid);
        if (now - before < 10)
            break;
        before = now;
    }
    stop(pid, SIGTERM);
    return countedInstructions(file);
}

// One first opening: the keys that open the window (to the main window, or to the window
// opened before), its title, and the keys that close it again, sent to it once it is drawn
// and then to the window opened before.
struct Opening {
    const char* name;
    bool toPrevious;
    std::vector<std::string> before; // not timed
    std::string keys;
    std::string title;
    std::vector<std::string> after;
    std::vector<std::string> afterToPrevious;
};

void sendKeys(ScreenWatch& watch, xcb_window_t window, const std::vector<std::string>& keys) {
    if (keys.empty())
        return;
    watch.activate(window);
    watch.waitUntil(Clock::now() + milliseconds(200));
    for (const std::string& key : keys) {
        watch.press(key);
        watch.waitUntil(Clock::now() + milliseconds(150));
    }
}

void printOpenings(ScreenWatch& watch, const Program& game, int runs) {
    const std::string& main = game.title;
    // In the order of a game: New Game starts one, an empty purchase shows the trade error,
    // a purchase allows the end of the turn and the end of the turn a sale.
    const Opening openings[] = {
        {"New Game", false, {}, "F2", "New Game...", {"Return"}, {}},
        {"Buy Gecko", false, {}, "alt+b", "Buy Gecko...", {}, {}},
        {"trade error", true, {}, "Return", main, {"Return"}, {"1", "2", "Return"}},
        {"Sell Gecko", false, {"alt+e"}, "alt+s", "Sell Gecko...", {"Escape"}, {}},
        {"How to play", false, {}, "F1", "How to play...", {"Escape"}, {}},
        {"About", false, {"alt+h"}, "a", "Maklumat " + main, {"Escape"}, {}},
    };
    std::vector<std::vector<double>> times(std::size(openings));
    for (int run = 0; run < runs; ++run) {
        watch.forget();
        const pid_t pid = launch({game.path});
        const xcb_window_t mainWindow = waitDrawn(watch, pid, main, std::chrono::seconds(20));
        xcb_window_t previous = mainWindow;
        for (size_t i = 0; i < std::size(openings); ++i) {
            const Opening& opening = openings[i];
            const xcb_window_t target = opening.toPrevious ? previous : mainWindow;
            watch.activate(target);
            watch.waitUntil(Clock::now() + milliseconds(300));
            for (const std::string& key : opening.before) {
                watch.press(key);
                watch.waitUntil(Clock::now() + milliseconds(300));
            }
            watch.forget();
            const Clock::time_point pressed = watch.press(opening.keys);
            const xcb_window_t opened =
                waitDrawn(watch, pid, opening.title, std::chrono::seconds(10));
            times[i].push_back(msBetween(pressed, watch.drawnAt(opened)));
            watch.waitUntil(Clock::now() + milliseconds(200));
            sendKeys(watch, opened, opening.after);
            sendKeys(watch, previous, opening.afterToPrevious);
            previous = opened;
        }
        stop(pid);
    }
    std::printf("\nFirst opening of each window of A, key press to first frame, %d runs:\n", runs);
    std::printf("%-14s %26s\n", "", "median [min, max] (ms)");
    for (size_t i = 0; i < std::size(openings); ++i) {
        const Summary s = summarise(times[i]);
        std::printf("%-14s %8.1f [%6.1f, %6.1f]\n", openings[i].name, s.median, s.min, s.max);
    }
}

int intOption(const char* text, const char* what) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end || value < 0 || value > 100000)
        fail(std::string("bad ") + what + ": " + text);
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char* argv[]) try {
    int runs = 10;
    int warmup = 1;
    int settleMs = 300;
    int openingRuns = 0;
    std::string callgrindDir;
    int opt;
    while ((opt = getopt(argc, argv, "n:w:s:o:c:")) != -1) {
        switch (opt) {
        case 'n':
            runs = std::max(1, intOption(optarg, "run count"));
            break;
        case 'w':
            warmup = intOption(optarg, "warm-up count");
            break;
        case 's':
            settleMs = intOption(optarg, "settle time");
            break;
        case 'o':
            openingRuns = intOption(optarg, "opening run count");
            break;
        case 'c':
            callgrindDir = optarg;
            break;
        default:
            fail("usage: velmora-startbench [-n RUNS] [-w WARMUP] [-s SETTLE_MS] "
                 "[-o OPENING_RUNS] [-c DIR] TITLE_A PROGRAM_A TITLE_B PROGRAM_B");
        }
    }
    if (argc - optind != 4)
        fail("need TITLE_A PROGRAM_A TITLE_B PROGRAM_B");
    const Program programs[2] = {{argv[optind], argv[optind + 1]},
                                 {argv[optind + 2], argv[optind + 3]}};
    std::printf("A = %s\nB = %s\n\n", programs[0].path.c_str(), programs[1].path.c_str());
    ScreenWatch watch;

    if (!callgrindDir.empty()) {
        double counted[2];
        for (int p = 0; p < 2; ++p)
            counted[p] = countUnderCallgrind(watch, programs[p],
                                             callgrindDir + (p ? "/B.callgrind" : "/A.callgrind"));
        std::printf("instructions to an idle shown window (callgrind): A %.1f M, B %.1f M, "
                    "A/B %.3f\n  (profiles: %s/A.callgrind, B.callgrind)\n\n",
                    counted[0] / 1e6, counted[1] / 1e6, counted[0] / counted[1],
                    callgrindDir.c_str());
        std::fflush(stdout);
    }

    for (int i = 0; i < warmup; ++i)
        for (const Program& program : programs)
            measure(watch, program, settleMs);
    std::vector<Run> results[2];
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < 2; ++p)
            results[p].push_back(measure(watch, programs[p], settleMs));
    std::printf("%d alternating runs each (after %d warm-up), settle %d ms\n", runs, warmup,
                settleMs);
    printRuns(results);
    std::fflush(stdout);

    if (openingRuns > 0)
        printOpenings(watch, programs[0], openingRuns);
    return 0;
} catch (const std::exception& error) {
    fail(error.what());
}
