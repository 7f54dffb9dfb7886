// From exec to the first window on the screen: the game, whose first window is the level dialog,
// against a bare Qt dialog (BareDialog.cpp), started in turns on a private X server (Xvfb) over a
// fresh home. A start is timed until the X server maps the program's first window, then the
// program is ended. Reports the medians ("game_ms", "bare_dialog_ms") and their ratio
// ("ratio_to_bare_dialog"); the time column is the game's median.

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPairs = 15;
constexpr int kMapTimeoutMs = 20000;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

pid_t Spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t* actions = nullptr)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

void End(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// A private X server for the run, with no window manager; Xvfb tells its display number through
// a pipe once it takes clients.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        m_server = Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x1024x24",
                          "-nolisten", "tcp"},
                         &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        char c = 0;
        std::string number;
        while (read(ends[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ends[0]);
        if (!number.empty())
            m_name = ":" + number;
    }
    ~VirtualDisplay()
    {
        if (m_server > 0)
            End(m_server);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when no server could be started.
    const std::string& Name() const { return m_name; }

private:
    pid_t m_server = -1;
    std::string m_name;
};

// Watches the X server's top-level windows, to tell when a started program maps its first one.
class FirstWindowClock {
public:
    explicit FirstWindowClock(const std::string& display) : m_connection(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~FirstWindowClock() { xcb_disconnect(m_connection); }
    FirstWindowClock(const FirstWindowClock&) = delete;
    FirstWindowClock& operator=(const FirstWindowClock&) = delete;

    bool Connected() const { return !xcb_connection_has_error(m_connection); }

    // Milliseconds from the program's exec until its first top-level window is mapped, after
    // which it is ended; negative when it failed to start or showed nothing in time.
    double Start(const std::string& program)
    {
        ForgetEarlierEvents();
        const auto start = Clock::now();
        const pid_t pid = Spawn({program});
        if (pid < 0)
            return -1;
        const double ms = WaitForMap(start);
        End(pid);
        return ms;
    }

private:
    // Events of the programs before this one, up to now, are past.
    void ForgetEarlierEvents()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    double WaitForMap(Clock::time_point start)
    {
        pollfd connection {xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (true) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                free(event);
                if (mapped)
                    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
            if (poll(&connection, 1, kMapTimeoutMs) <= 0 || xcb_connection_has_error(m_connection))
                return -1;
        }
    }

    xcb_connection_t* m_connection;
};

// The game starts as on a first run: a private home with no files, so that its first window is
// the level dialog.
class ScratchHome {
public:
    explicit ScratchHome(const std::string& display)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexigrid-start-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        for (const char* folder : {"config", "data", "runtime"})
            std::filesystem::create_directory(m_root / folder);
        std::filesystem::permissions(m_root / "runtime", std::filesystem::perms::owner_all);
        setenv("HOME", m_root.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (m_root / "runtime").c_str(), 1);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    ~ScratchHome() { std::filesystem::remove_all(m_root); }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

private:
    std::filesystem::path m_root;
};

void BM_StartToFirstWindow(benchmark::State& state)
{
    const VirtualDisplay display;
    if (display.Name().empty()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    const ScratchHome home(display.Name());
    FirstWindowClock clock(display.Name());
    if (!clock.Connected()) {
        state.SkipWithError("no connection to Xvfb");
        return;
    }
    const std::string programs[] = {LEXIGRID_GAME_PROGRAM, LEXIGRID_BARE_DIALOG_PROGRAM};
    for (auto _ : state) {
        for (const std::string& program : programs)
            clock.Start(program); // the files and libraries into the page cache
        std::vector<double> times[2];
        for (int pair = 0; pair < kPairs; ++pair) {
            // In turns, each going first in every other pair, so that neither always meets what
            // the other left behind.
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (pair + turn) % 2;
                const double ms = clock.Start(programs[which]);
                if (ms < 0) {
                    state.SkipWithError(("no window from " + programs[which]).c_str());
                    return;
                }
                times[which].push_back(ms);
            }
        }
        const double game = Median(times[0]);
        const double bare = Median(times[1]);
        state.SetIterationTime(game / 1e3);
        state.counters["game_ms"] = game;
        state.counters["bare_dialog_ms"] = bare;
        state.counters["ratio_to_bare_dialog"] = game / bare;
    }
}

} // namespace

BENCHMARK(BM_StartToFirstWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
