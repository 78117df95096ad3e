// Start-up time of the real program against a bare Qt window with the same widgets: from exec to
// the X server mapping the first window, in alternated pairs, reported as medians and as the
// median of the pairs' ratios, beside the CPU time each has used by then. Run it under an X server without a window
// manager, e.g.
//   xvfb-run -a build/bench/startup/bench_startup [pairs]
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class MapWatcher {
public:
    MapWatcher()
        : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~MapWatcher() { xcb_disconnect(connection); }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    bool connected() const { return !xcb_connection_has_error(connection); }

    // Milliseconds on the monotonic clock when a top-level window was mapped; negative on timeout.
    double waitForMap(int timeoutMs)
    {
        const double deadline = nowMs() + timeoutMs;
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (nowMs() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
                free(event);
                if (mapped)
                    return nowMs();
            }
            poll(&fd, 1, int(deadline - nowMs()) + 1);
        }
        return -1;
    }

    void discardEvents()
    {
        sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            free(event);
    }

private:
    void sync() { free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }

    xcb_connection_t* connection;
    xcb_window_t root = 0;
};

// CPU time a process and its threads have used so far, in milliseconds: less sensitive than the
// wall-clock time to what else the machine is doing.
double cpuMs(pid_t pid)
{
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').first().toDouble() / 1e6;
    }
    return total;
}

struct Start {
    double wallMs = -1;
    double cpuMs = -1;
};

// One start: exec to first mapped window; negative times when it failed.
Start startOnce(MapWatcher& watcher, const char* exe)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(exe), nullptr};
    const double start = nowMs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    Start result;
    const double mapped = watcher.waitForMap(10000);
    if (mapped >= 0) {
        kill(pid, SIGSTOP);
        result = {mapped - start, cpuMs(pid)};
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    watcher.discardEvents();
    // Every start finds the lock free, as after a normal exit; a killed owner's lock costs a check.
    QFile::remove(QDir::home().filePath(QStringLiteral(".stempuhr.lock")));
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    MapWatcher watcher;
    if (!watcher.connected()) {
        std::fprintf(stderr, "bench_startup: no X display (run it under xvfb-run)\n");
        return 1;
    }
    // A home with a configuration file, so that no first-start notice comes before the window.
    QTemporaryDir home;
    QFile config(QDir(home.path()).filePath(QStringLiteral(".stempuhr.conf")));
    if (!home.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write("7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n") < 0 ||
        !config.flush()) {
        std::fprintf(stderr, "bench_startup: cannot prepare a home directory\n");
        return 1;
    }
    config.close();
    setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_STATE_HOME");
    unsetenv("XDG_DATA_HOME");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!QDir::setCurrent(home.path()))
        return 1;

    // One unrecorded pair fills the file system cache for both.
    startOnce(watcher, STEMPUHR_EXE);
    startOnce(watcher, BARE_EXE);

    std::vector<double> real, bare, ratios, realCpu, bareCpu, cpuRatios;
    for (int i = 0; i < pairs; ++i) {
        // Alternated, so that neither always runs right after the other.
        const bool realFirst = i % 2 == 0;
        const Start first = startOnce(watcher, realFirst ? STEMPUHR_EXE : BARE_EXE);
        const Start second = startOnce(watcher, realFirst ? BARE_EXE : STEMPUHR_EXE);
        const Start& r = realFirst ? first : second;
        const Start& b = realFirst ? second : first;
        if (r.wallMs < 0 || b.wallMs < 0) {
            std::fprintf(stderr, "bench_startup: a window did not appear within 10 s\n");
            return 1;
        }
        real.push_back(r.wallMs);
        bare.push_back(b.wallMs);
        ratios.push_back(r.wallMs / b.wallMs);
        realCpu.push_back(r.cpuMs);
        bareCpu.push_back(b.cpuMs);
        cpuRatios.push_back(r.cpuMs / b.cpuMs);
    }
    std::printf("start-up to the first mapped window, %d alternated pairs (medians):\n", pairs);
    std::printf("                 exec to map   CPU used\n");
    std::printf("  stempuhr       %8.1f ms %8.1f ms\n", median(real), median(realCpu));
    std::printf("  bare window    %8.1f ms %8.1f ms\n", median(bare), median(bareCpu));
    std::printf("  ratio          %8.3f    %8.3f     (median of the pairs' ratios stempuhr / bare)\n", median(ratios),
                median(cpuRatios));
    return 0;
}
