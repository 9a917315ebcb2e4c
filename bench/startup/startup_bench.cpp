// Cold start of the program to its first painted main screen, against a bare
// Qt window with one label built the same way, measured in the same run,
// the two alternating: each start is a fresh process. Compared are the
// median wall time and peak memory, and the instructions executed from
// exec to the first paint as valgrind's callgrind counts them (all threads),
// which do not depend on the machine's load.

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
    const std::string log = runCapturing(
        {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", probe}, STDERR_FILENO);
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

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM-PROBE BARE-PROBE [RUNS [COUNTED-RUNS]]\n", argv[0]);
        return 2;
    }
    const std::string programProbe = argv[1];
    const std::string bareProbe = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    const int countedRuns = argc > 4 ? std::atoi(argv[4]) : 3;
    std::vector<double> programTimes, bareTimes;
    std::vector<long> programMemory, bareMemory;
    // Warm the file cache once; a cold start here means a fresh process.
    startOnce(bareProbe);
    startOnce(programProbe);
    for (int i = 0; i < runs; ++i) {
        const Sample bare = startOnce(bareProbe);
        const Sample program = startOnce(programProbe);
        bareTimes.push_back(bare.milliseconds);
        bareMemory.push_back(bare.peakKilobytes);
        programTimes.push_back(program.milliseconds);
        programMemory.push_back(program.peakKilobytes);
    }
    std::vector<double> programCounts, bareCounts;
    if (haveValgrind()) {
        for (int i = 0; i < countedRuns; ++i) {
            bareCounts.push_back(instructionsOnce(bareProbe));
            programCounts.push_back(instructionsOnce(programProbe));
        }
    }
    const double programMs = median(programTimes), bareMs = median(bareTimes);
    const double programMb = median(programMemory) / 1024.0, bareMb = median(bareMemory) / 1024.0;
    std::printf("startup, exec to the first paint: median of %d runs, and of %d runs counted by callgrind\n", runs,
                countedRuns);
    std::printf("                                   wall time   peak memory   instructions\n");
    if (bareCounts.empty() || median(bareCounts) <= 0) {
        std::printf("  bare Qt window with one label:  %7.1f ms  %7.1f MB\n", bareMs, bareMb);
        std::printf("  Vantrel main screen:            %7.1f ms  %7.1f MB\n", programMs, programMb);
        std::printf("  ratio:                          %7.2f     %7.2f       (no valgrind: not counted)\n",
                    programMs / bareMs, programMb / bareMb);
    } else {
        const double programIr = median(programCounts), bareIr = median(bareCounts);
        std::printf("  bare Qt window with one label:  %7.1f ms  %7.1f MB  %9.1f M\n", bareMs, bareMb, bareIr / 1e6);
        std::printf("  Vantrel main screen:            %7.1f ms  %7.1f MB  %9.1f M\n", programMs, programMb,
                    programIr / 1e6);
        std::printf("  ratio:                          %7.2f     %7.2f       %7.3f\n", programMs / bareMs,
                    programMb / bareMb, programIr / bareIr);
    }
    std::printf("  target, at most:                %7.2f     %7.2f       %7.3f\n", kTimeTarget, kMemoryTarget,
                kInstructionTarget);
    return 0;
}
