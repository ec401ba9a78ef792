/*
 * Measures what the app costs as a real process in a window. For each size, every screen is first
 * rehearsed on a headless driver, which yields a plan: the taps with their ticks and pixels, the
 * tick to measure from and a text that proves the arrival. Then one thread for each plan starts an
 * X server and the app, replays the taps by the wall clock and reads the CPU time and memory from
 * /proc. The window gives no feedback during the replay, so the timing rests on the rehearsal, and
 * only the record of progress shows afterwards whether the screen was reached.
 */
#include "bench/WindowBench.h"

#include "bench/Measure.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "services/Services.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {

namespace {

using services::ModuleEvent;

constexpr int measuredTicks = 500; // 20 s
// Before each tap the rehearsal waits so long after the button can be tapped, and before measuring
// so long after the last tap, that a window that lags a little behind it is there too.
constexpr int tapDelayTicks = 25;
// At 500 ticks for 20 s a tick lasts 40 ms, so this is 3 s and the delay before a tap 1 s.
constexpr int settleTicks = 75;
// How much later than the rehearsal the window may start its first tick.
constexpr double startSlackMilliseconds = 1000;
// Milliseconds, the whole length of a tick. A slower one would make the app fall behind.
constexpr double slowestTickBudget = 40;
constexpr double titleMemoryBudget = 70;
// The app's record of progress, which tells whether the window reached the screen.
constexpr const char* progressRecord = "QuillmereCoursTest55555Data.json";

struct Size {
    int width;
    int height;
    int factor; // of the budgets
};
// The larger size has four times the pixels but only three times the budget: 1.5 % on the course
// menu becomes 4.5 %.
constexpr Size sizes[] = {{1364, 768, 1}, {2728, 1536, 3}};

enum class Screen { Title, CourseMenu, Book, Classroom };
constexpr Screen screens[] = {Screen::Title, Screen::CourseMenu, Screen::Book, Screen::Classroom};

struct Tap {
    // Counted from the start of the app, by the rehearsal's ticks.
    int tick;
    // In the window's pixels, not in stage units.
    engine::Point pixel;
};

// The way to a screen, as rehearsed on the headless host, and what it costs there.
struct Plan {
    Screen screen;
    std::string name;
    double budget;     // percent of a core at 1364 x 768
    std::string proof; // what the record of progress holds once the screen is reached
    std::vector<Tap> taps;
    int measureAt = 0; // the tick
    double slowestTick = 0;
    double headlessShare = 0;
};

// What the window came to.
struct Outcome {
    double share = 0;
    double peakMegabytes = 0;
    bool reached = false;
    std::string error;
};

// A file that cannot be opened reads as an empty string, so a missing record simply lacks the
// proof.
std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// Plays the way to the screen and records it, then times the screen headless. Throws if a step
// cannot be taken, which ends the whole bench, as no window could follow such a plan.
Plan rehearse(const std::string& contentFolder, Screen screen, Size size) {
    Plan plan{screen};
    int ticks = 0;
    bool timing = false;
    Samples samples;
    // Declared before the options because runTick refers to it. It is empty until the emplace
    // below, and the driver calls runTick only from its tick, so it is set by then.
    std::optional<drive::Driver> driver;
    drive::Driver::Options options;
    options.contentFolder = contentFolder;
    options.width = size.width;
    options.height = size.height;
    // Every tick of the driver passes through here, also those spent waiting, so the count is the
    // rehearsal's clock. Each tick draws too, as the headless run would otherwise leave out that
    // cost.
    options.runTick = [&](const engine::Callback& tick) {
        ++ticks;
        const double start = threadMilliseconds();
        tick();
        driver->runtime().renderer().draw();
        if (timing) {
            samples.add(threadMilliseconds() - start);
        }
    };
    driver.emplace(std::move(options));

    const auto waitFor = [&](const std::string& what, const std::function<bool()>& done) {
        // 3000 ticks are two minutes of the app's time.
        if (!driver->tickUntil(done, 3000)) {
            throw std::runtime_error("the rehearsal for the window waited in vain for " + what +
                                     " in the state " + driver->state());
        }
    };
    // Waits for the button, lets the delay pass and only then looks up the point, since the button
    // may have moved meanwhile. A button ready at tick 200 is recorded at tick 225, and the window
    // is clicked 225 * 40 = 9000 ms after its start time.
    const auto tap = [&](const std::string& path) {
        waitFor(path, [&] { return driver->canTap(path); });
        driver->tick(tapDelayTicks);
        const std::optional<engine::Point> point = driver->reach(driver->node(path));
        if (!point) {
            throw std::runtime_error("the rehearsal for the window cannot reach " + path);
        }
        plan.taps.push_back({ticks, driver->runtime().renderer().view().apply(*point)});
        driver->tap(*point);
    };

    // The blocks below build on each other: each goes one screen further and overwrites the name,
    // budget and proof of the last. The classroom sets no budget of its own and keeps the 3 % of
    // the book.
    waitFor("the title screen", [&] { return driver->canTap("start_mc"); });
    plan.name = "the title screen";
    plan.budget = 2;
    if (screen != Screen::Title) {
        tap("start_mc");
        waitFor("the course menu", [&] {
            return driver->state() == ModuleEvent::CURRENT_SECONDARYUI_MODULE &&
                   !driver->find("loading_mc");
        });
        plan.name = "the course menu";
        plan.budget = 1.5;
        plan.proof = R"("openCourseArr":[[true)";
    }
    if (screen == Screen::Book || screen == Screen::Classroom) {
        tap("course_0_mcs");
        const auto ready = [&] { return driver->shown("pageButtons/next_btn"); };
        // The help may lie over the page and is closed first. The window gets the same tap, since
        // it too starts with a fresh data folder.
        waitFor("a page", [&] { return ready() || driver->find("bookHelp"); });
        if (driver->find("bookHelp")) {
            tap("bookHelp/quit_btn");
            waitFor("the page buttons", ready);
        }
        plan.name = "a picture book's page";
        plan.budget = 3;
        plan.proof = R"("book":true)";
    }
    if (screen == Screen::Classroom) {
        tap("menuFrame/menu_btn");
        tap("menuWindow_mc/word_mc");
        waitFor("the classroom", [&] {
            return driver->state() == ModuleEvent::CURRENT_LEARN_MODULE &&
                   !driver->find("loading_mc");
        });
        plan.name = "the classroom";
        plan.proof = R"("read":true)";
    }
    driver->tick(settleTicks);
    plan.measureAt = ticks;
    driver->runtime().settle();
    // Tests the proof on the rehearsal's own record first. Otherwise an outdated proof would look
    // like a window that never got there.
    if (!plan.proof.empty() &&
        readFile(driver->dataFolder() + "/" + progressRecord).find(plan.proof) ==
            std::string::npos) {
        throw std::runtime_error("the record of progress does not show " + plan.name);
    }
    // From here on the samples count, so the slowest tick leaves out the loading on the way.
    timing = true;
    const double cpuStart = threadMilliseconds();
    driver->tick(measuredTicks);
    // Thread time over the time the ticks stand for: 300 ms in 500 * 40 = 20000 ms is 1.5 %.
    plan.headlessShare =
        (threadMilliseconds() - cpuStart) / (measuredTicks * engine::tickMilliseconds) * 100;
    plan.slowestTick = samples.max();
    return plan;
}

// A program that runs beside the bench until it is ended, with its standard error silenced.
class Process {
public:
    Process(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            int output = -1) {
        // The given variables come before the inherited ones, so that a lookup that takes the
        // first match, as getenv does, finds the given DISPLAY.
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable; ++variable) {
            variables.emplace_back(*variable);
        }
        // Both arrays are filled before the fork. The bench forks while other threads run, and in
        // the child of such a process allocating memory could hang on a lock that another thread
        // held.
        std::vector<char*> arguments;
        for (const std::string& argument : command) {
            arguments.push_back(const_cast<char*>(argument.c_str()));
        }
        arguments.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& variable : variables) {
            envp.push_back(const_cast<char*>(variable.c_str()));
        }
        envp.push_back(nullptr);
        _pid = fork();
        if (_pid == 0) {
            const int silence = open("/dev/null", O_RDWR);
            // The copy made by dup2 does not carry the close-on-exec flag, so a pipe end opened
            // with it still reaches the program as its standard output.
            dup2(output >= 0 ? output : silence, STDOUT_FILENO);
            dup2(silence, STDERR_FILENO);
            dup2(silence, STDIN_FILENO);
            execvpe(arguments[0], arguments.data(), envp.data());
            // Reached only if the program could not be started. _exit leaves without running the
            // parent's exit handlers or flushing its copied buffers. The parent learns of it only
            // by the process ending.
            _exit(127);
        }
        if (_pid < 0) {
            throw std::runtime_error("cannot start " + command.front());
        }
    }
    // A second owner would end and wait for the same process again.
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { stop(); }

    pid_t pid() const { return _pid; }
    // Blocks until the process ends and gives the raw status of waitpid, or 0 if there is nothing
    // left to wait for. Forgetting the pid makes a later stop do nothing, so the destructor may
    // follow.
    int wait() {
        int status = 0;
        if (_pid > 0) {
            waitpid(_pid, &status, 0);
            _pid = -1;
        }
        return status;
    }
    void stop() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            wait();
        }
    }

private:
    pid_t _pid = -1;
};

// The CPU time of a process and all its threads, in milliseconds.
double cpuOf(pid_t pid) {
    const std::string stat = readFile(fmt::format("/proc/{}/stat", pid));
    // The program's name stands in brackets and may itself hold spaces or brackets, so the fields
    // are counted from the last bracket. After "12 (my app) S 1" the rest begins at "S", which is
    // field 3.
    std::stringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        ticks += number >= 14 ? std::stod(field) : 0; // user and system time
    }
    // With 100 clock ticks a second, 12 of user and 3 of system time give 150 ms.
    return ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The highest resident size so far, or 0 if the status has no such line.
double peakMegabytesOf(pid_t pid) {
    std::stringstream status(readFile(fmt::format("/proc/{}/status", pid)));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The kernel gives kilobytes: "VmHWM: 51200 kB" becomes 50. The number's parsing skips
            // the blanks and stops at the unit.
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

// Returns at once if the time has passed. Callers reckon each time from the same start, so one
// late step does not delay those after it.
void sleepUntil(double wallTime) {
    const double left = wallTime - wallMilliseconds();
    if (left > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    }
}

// Its own X server, so that the windows measured side by side do not meet.
std::string startServer(std::optional<Process>& server, Size size) {
    int pipeEnds[2];
    // Close-on-exec keeps the ends out of programs that the other threads start meanwhile. One
    // that held the writing end would keep the read below from ever seeing the end of the pipe.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    // The server picks a free display by itself and writes its number to descriptor 1, the pipe,
    // once it is ready. So this also waits for the server, and no two threads can choose the same
    // display.
    server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                            fmt::format("{}x{}x24", size.width, size.height),
                                            "-nolisten", "tcp", "-noreset"},
                   std::vector<std::string>{}, pipeEnds[1]);
    // The bench must drop its own writing end, or a server that dies early would leave the read
    // waiting for ever instead of giving an empty number.
    close(pipeEnds[1]);
    std::string number;
    char letter = 0;
    while (read(pipeEnds[0], &letter, 1) == 1 && letter != '\n') {
        number += letter;
    }
    close(pipeEnds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb does not start");
    }
    return ":" + number;
}

Outcome play(const Plan& plan, Size size, const std::string& program,
             const std::string& contentFolder) try {
    // The order of these locals matters, as they are destroyed in reverse: the app ends first,
    // then its data folder goes, and the server it draws on stops last.
    std::optional<Process> server;
    const std::string display = startServer(server, size);
    const drive::TempFolder data;
    const std::vector<std::string> environment{"DISPLAY=" + display, "SDL_VIDEODRIVER=x11",
                                               "SDL_AUDIODRIVER=disk",
                                               "SDL_DISKAUDIOFILE=/dev/null"};
    Process app({program, "--data-dir", data.path(), "--content", contentFolder}, environment);
    // The moment taken as the window's tick 0. Every tap and the measuring are placed from it.
    const double start = wallMilliseconds() + startSlackMilliseconds;
    const auto at = [&](int tick) { return start + tick * engine::tickMilliseconds; };
    for (const Tap& tap : plan.taps) {
        sleepUntil(at(tap.tick));
        // The recorded pixels serve as screen coordinates, so the window has to sit in the corner
        // of its screen. Waiting for the tool keeps the clicks in order.
        Process({"xdotool", "mousemove", std::to_string(std::lround(tap.pixel.x)),
                 std::to_string(std::lround(tap.pixel.y)), "click", "1"},
                environment)
            .wait();
    }
    sleepUntil(at(plan.measureAt));
    const double cpuStart = cpuOf(app.pid());
    const double wallStart = wallMilliseconds();
    sleepUntil(at(plan.measureAt + measuredTicks));
    Outcome outcome;
    // Divided by the time that really passed, since a sleep may run over. 800 ms of CPU in 20000
    // ms are 4 %, and several busy threads may come to more than 100 %.
    outcome.share = (cpuOf(app.pid()) - cpuStart) / (wallMilliseconds() - wallStart) * 100;
    outcome.peakMegabytes = peakMegabytesOf(app.pid());
    // The title screen has no proof and counts as reached, since no tap leads to it.
    outcome.reached =
        plan.proof.empty() ||
        readFile(data.path() + "/" + progressRecord).find(plan.proof) != std::string::npos;
    if (waitpid(app.pid(), nullptr, WNOHANG) != 0) {
        outcome.error = "the app ended on its own";
    }
    return outcome;
} catch (const std::exception& error) {
    // This runs on a thread of its own, where an escaping exception would end the whole bench. The
    // report shows it as a failed screen instead.
    return {.error = error.what()};
}

} // namespace

bool measureWindow(const std::string& contentFolder) {
    if (!onPath("Xvfb") || !onPath("xdotool")) {
        fmt::print("The app in a window is not measured: that needs Xvfb and xdotool.\n");
        // Counts as met, so that the bench can still pass where the tools are not installed.
        return true;
    }
    // The app is expected in the same folder as the bench's own executable.
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "glyphora").string();
    bool met = true;
    for (const Size size : sizes) {
        std::vector<Plan> plans;
        // The rehearsals run one by one before the windows of this size start, so that those do
        // not disturb the headless times.
        for (const Screen screen : screens) {
            plans.push_back(rehearse(contentFolder, screen, size));
        }
        // Side by side, each on its own X server, which keeps the bench quick.
        std::vector<Outcome> outcomes(plans.size());
        std::vector<std::thread> players;
        for (std::size_t n = 0; n < plans.size(); ++n) {
            // Each thread writes only its own outcome, and the vector has its full size
            // beforehand, so no lock is needed. The index is copied because the loop goes on while
            // the thread runs.
            players.emplace_back(
                [&, n] { outcomes[n] = play(plans[n], size, program, contentFolder); });
        }
        for (std::thread& player : players) {
            player.join();
        }

        fmt::print("The app in a window under Xvfb at {}x{}, each screen over {:.0f} s:\n",
                   size.width, size.height, measuredTicks * engine::tickMilliseconds / 1000.0);
        for (std::size_t n = 0; n < plans.size(); ++n) {
            const Plan& plan = plans[n];
            const Outcome& outcome = outcomes[n];
            const double budget = plan.budget * size.factor;
            // Without an arrival the figures would describe some other screen, so only the failure
            // is reported.
            if (!outcome.error.empty() || !outcome.reached) {
                report(fmt::format("CPU on {}", plan.name),
                       outcome.error.empty() ? "not reached" : outcome.error,
                       fmt::format("{:g} %", budget), false);
                met = false;
                continue;
            }
            report(fmt::format("CPU on {} (headless: {:.2f} %)", plan.name, plan.headlessShare),
                   fmt::format("{:.2f} %", outcome.share), fmt::format("{:g} %", budget),
                   outcome.share < budget);
            report(fmt::format("      its slowest tick with its drawing, headless"),
                   milliseconds(plan.slowestTick), fmt::format("{:.0f} ms", slowestTickBudget),
                   plan.slowestTick < slowestTickBudget);
            met = met && outcome.share < budget && plan.slowestTick < slowestTickBudget;
            // Memory has a budget only for the title screen at the smaller size.
            if (plan.screen == Screen::Title && size.factor == 1) {
                report("      the app's peak resident memory on it",
                       fmt::format("{:.1f} MB", outcome.peakMegabytes),
                       fmt::format("{:.0f} MB", titleMemoryBudget),
                       outcome.peakMegabytes < titleMemoryBudget);
                met = met && outcome.peakMegabytes < titleMemoryBudget;
            }
        }
    }
    return met;
}

} // namespace bench
