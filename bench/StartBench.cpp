// SPDX-License-Identifier: GPL-3.0-or-later
// Starts two programs in turn under the current X display and measures, for each run, the
// time from process start to its main window being viewable, the CPU time it used until
// then, and its peak resident memory; prints median, minimum and maximum of each figure
// and the ratio of the first program to the second.
//
//   velmora-startbench [-n RUNS] [-w WARMUP] [-s SETTLE_MS] TITLE_A PROGRAM_A TITLE_B PROGRAM_B

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string title;
    std::string path;
};

struct Run {
    double startupMs = 0;  // process start to main window viewable
    double cpuMs = 0;      // user + system time of all its threads until then
    double peakRssMiB = 0; // VmHWM at the end of the settle time
    double settledCpuMs = 0;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "velmora-startbench: %s\n", what.c_str());
    std::exit(2);
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

class MapWatcher {
public:
    MapWatcher() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot open the X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        netWmName_ = internAtom(connection_, "_NET_WM_NAME");
    }
    ~MapWatcher() { xcb_disconnect(connection_); }

    // True once a window titled so is viewable: mapped, and every ancestor mapped too.
    bool viewable(const std::string& title) {
        std::vector<xcb_window_t> windows;
        collect(root_, 0, windows);
        std::vector<xcb_get_property_cookie_t> names;
        for (xcb_window_t window : windows)
            names.push_back(xcb_get_property(connection_, 0, window, netWmName_,
                                             XCB_GET_PROPERTY_TYPE_ANY, 0, 256));
        std::vector<xcb_window_t> titled;
        for (size_t i = 0; i < windows.size(); ++i) {
            xcb_get_property_reply_t* reply =
                xcb_get_property_reply(connection_, names[i], nullptr);
            if (reply) {
                const std::string name(static_cast<const char*>(xcb_get_property_value(reply)),
                                       xcb_get_property_value_length(reply));
                if (name == title)
                    titled.push_back(windows[i]);
                std::free(reply);
            }
        }
        bool found = false;
        for (xcb_window_t window : titled) {
            auto* attributes = xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                found = true;
            std::free(attributes);
        }
        return found;
    }

private:
    // Window managers put each client into a frame or two of their own.
    void collect(xcb_window_t parent, int depth, std::vector<xcb_window_t>& out) {
        auto* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        for (int i = 0; i < count; ++i) {
            out.push_back(children[i]);
            if (depth < 2)
                collect(children[i], depth + 1, out);
        }
        std::free(tree);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t netWmName_;
};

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

Run measure(MapWatcher& watcher, const Program& program, int settleMs) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run;
    for (;;) {
        if (watcher.viewable(program.title))
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail(program.path + " ended before its window \"" + program.title + "\" was mapped");
        if (Clock::now() - start > std::chrono::seconds(20)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail("no window \"" + program.title + "\" within 20 s");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    run.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.cpuMs = cpuMs(pid);
    // The first frame is painted after the map; let it land before reading the peak.
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    run.settledCpuMs = cpuMs(pid);
    run.peakRssMiB = peakRssMiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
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

int intOption(const char* text, const char* what) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end || value < 0 || value > 100000)
        fail(std::string("bad ") + what + ": " + text);
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 10;
    int warmup = 1;
    int settleMs = 300;
    int opt;
    while ((opt = getopt(argc, argv, "n:w:s:")) != -1) {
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
        default:
            fail("usage: velmora-startbench [-n RUNS] [-w WARMUP] [-s SETTLE_MS] "
                 "TITLE_A PROGRAM_A TITLE_B PROGRAM_B");
        }
    }
    if (argc - optind != 4)
        fail("need TITLE_A PROGRAM_A TITLE_B PROGRAM_B");
    const Program programs[2] = {{argv[optind], argv[optind + 1]},
                                 {argv[optind + 2], argv[optind + 3]}};

    MapWatcher watcher;
    for (int i = 0; i < warmup; ++i)
        for (const Program& program : programs)
            measure(watcher, program, settleMs);

    std::vector<Run> results[2];
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < 2; ++p)
            results[p].push_back(measure(watcher, programs[p], settleMs));

    struct Figure {
        const char* name;
        double Run::*field;
    };
    const Figure figures[] = {{"start-up to mapped (ms)", &Run::startupMs},
                              {"CPU time to mapped (ms)", &Run::cpuMs},
                              {"CPU time +settle (ms)", &Run::settledCpuMs},
                              {"peak RSS (MiB)", &Run::peakRssMiB}};
    std::printf("%d alternating runs each (after %d warm-up), settle %d ms\n", runs, warmup,
                settleMs);
    std::printf("A = %s\nB = %s\n\n", programs[0].path.c_str(), programs[1].path.c_str());
    std::printf("%-24s %26s %26s %24s\n", "", "A median [min, max]", "B median [min, max]",
                "A/B median [min, max]");
    for (const Figure& figure : figures) {
        std::vector<double> a, b, ratio;
        for (int i = 0; i < runs; ++i) {
            a.push_back(results[0][i].*figure.field);
            b.push_back(results[1][i].*figure.field);
            ratio.push_back(b.back() > 0 ? a.back() / b.back() : 0);
        }
        const Summary sa = summarise(a), sb = summarise(b), sr = summarise(ratio);
        std::printf("%-24s %8.1f [%6.1f, %6.1f] %8.1f [%6.1f, %6.1f] %6.3f [%5.3f, %5.3f]"
                    "  (of medians %.3f)\n",
                    figure.name, sa.median, sa.min, sa.max, sb.median, sb.min, sb.max, sr.median,
                    sr.min, sr.max, sa.median / sb.median);
    }
    return 0;
}
