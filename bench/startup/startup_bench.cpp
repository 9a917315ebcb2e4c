// Cold start of the program to its first painted main screen, against a bare
// Qt window with one label built the same way, measured in the same run,
// the two alternating: each start is a fresh process. Compared are the
// median wall time and peak memory, and the instructions executed from
// exec to the first paint as valgrind's callgrind counts them (all threads),
// which do not depend on the machine's load. A third probe, plain Qt
// showing the main screen's content, is measured alongside when given.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The targets: the program costs at most this much more than the bare window.
constexpr double kTimeTarget = 1.15;
constexpr double kMemoryTarget = 1.15;
constexpr double kInstructionTarget = 1.10;

struct Sample {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs the command with its standard output or its standard error into a
// pipe, and gives what it wrote there.
std::string runCapturing(const std::vector<std::string>& command, int stream, long long* started = nullptr)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], stream);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // What the other stream says is not wanted.
    posix_spawn_file_actions_addopen(&actions, stream == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO, "/dev/null",
                                     O_WRONLY, 0);
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (started)
        *started = monotonicNanoseconds();
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
        std::perror(arguments[0]);
        std::exit(1);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    // The probe reports at its first paint; its one line is all that is waited for.
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, std::size_t(got));
        if (stream == STDOUT_FILENO && output.find('\n') != std::string::npos)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return output;
}

Sample startOnce(const std::string& probe)
{
    long long started = 0;
    const std::string line = runCapturing({probe}, STDOUT_FILENO, &started);
    long long painted = 0;
    Sample sample;
    if (std::sscanf(line.c_str(), "%lld %ld", &painted, &sample.peakKilobytes) != 2) {
        std::fprintf(stderr, "%s reported nothing\n", probe.c_str());
        std::exit(1);
    }
    sample.milliseconds = (painted - started) / 1e6;
    return sample;
}

// Instructions from exec to the first paint, or 0 without valgrind.
double instructionsOnce(const std::string& probe)
{
    const std::string log =
        runCapturing({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", probe}, STDERR_FILENO);
    const std::size_t at = log.find("Collected : ");
    if (at == std::string::npos)
        return 0;
    return std::strtod(log.c_str() + at + std::strlen("Collected : "), nullptr);
}

bool haveValgrind()
{
    return std::system("valgrind --version > /dev/null 2>&1") == 0;
}

template <class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double milliseconds = 0;
    double megabytes = 0;
    double instructions = 0; // 0: not counted
};

void printRow(const char* what, const Figures& f)
{
    std::printf("  %-34s %7.1f ms  %7.1f MB", what, f.milliseconds, f.megabytes);
    if (f.instructions > 0)
        std::printf("  %9.1f M", f.instructions / 1e6);
    std::printf("\n");
}

void printRatio(const char* what, const Figures& f, const Figures& base)
{
    std::printf("  %-34s %7.2f     %7.2f   ", what, f.milliseconds / base.milliseconds, f.megabytes / base.megabytes);
    if (f.instructions > 0 && base.instructions > 0)
        std::printf("    %7.3f", f.instructions / base.instructions);
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM-PROBE BARE-PROBE [RUNS [COUNTED-RUNS [CONTENT-PROBE]]]\n", argv[0]);
        return 2;
    }
    // In the order they are started, each round.
    std::vector<std::string> probes = {argv[2], argv[1]};
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    const int countedRuns = argc > 4 ? std::atoi(argv[4]) : 3;
    if (argc > 5)
        probes.push_back(argv[5]);
    std::vector<std::vector<double>> times(probes.size()), memory(probes.size()), counts(probes.size());
    // Warm the file cache once; a cold start here means a fresh process.
    for (const std::string& probe : probes)
        startOnce(probe);
    for (int i = 0; i < runs; ++i) {
        for (std::size_t p = 0; p < probes.size(); ++p) {
            const Sample sample = startOnce(probes[p]);
            times[p].push_back(sample.milliseconds);
            memory[p].push_back(sample.peakKilobytes / 1024.0);
        }
    }
    const bool counted = haveValgrind();
    for (int i = 0; counted && i < countedRuns; ++i) {
        for (std::size_t p = 0; p < probes.size(); ++p)
            counts[p].push_back(instructionsOnce(probes[p]));
    }
    std::vector<Figures> figures;
    for (std::size_t p = 0; p < probes.size(); ++p)
        figures.push_back({median(times[p]), median(memory[p]), counts[p].empty() ? 0 : median(counts[p])});
    const Figures& bare = figures[0];
    const Figures& program = figures[1];

    std::printf("startup, exec to the first paint: median of %d runs", runs);
    if (counted)
        std::printf(", and of %d runs counted by callgrind", countedRuns);
    std::printf("\n%-36s   wall time   peak memory   instructions\n", "");
    printRow("bare Qt window with one label:", bare);
    printRow("Vantrel main screen:", program);
    printRatio("ratio:", program, bare);
    std::printf("  %-34s %7.2f     %7.2f       %7.3f\n", "target, at most:", kTimeTarget, kMemoryTarget,
                kInstructionTarget);
    if (figures.size() > 2) {
        std::printf("plain Qt showing the main screen's content (no program code):\n");
        printRow("content yardstick:", figures[2]);
        printRatio("program against it:", program, figures[2]);
    }
    if (!counted)
        std::printf("(no valgrind: instructions not counted)\n");
    return 0;
}
