// Cold start of the program to its first painted main screen, against a bare
// Qt window with one label, measured in the same run: each start is a fresh
// process; the medians and the peak memory of each are compared.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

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

Sample startOnce(const std::string& probe)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* arguments[] = {const_cast<char*>(probe.c_str()), nullptr};
    pid_t child = 0;
    const long long started = monotonicNanoseconds();
    if (posix_spawn(&child, probe.c_str(), &actions, nullptr, arguments, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    close(pipeEnds[1]);
    char line[128] = {};
    const ssize_t got = read(pipeEnds[0], line, sizeof line - 1);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    long long painted = 0;
    Sample sample;
    if (got <= 0 || std::sscanf(line, "%lld %ld", &painted, &sample.peakKilobytes) != 2) {
        std::fprintf(stderr, "%s reported nothing\n", probe.c_str());
        std::exit(1);
    }
    sample.milliseconds = (painted - started) / 1e6;
    return sample;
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
        std::fprintf(stderr, "usage: %s PROGRAM-PROBE BARE-PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string programProbe = argv[1];
    const std::string bareProbe = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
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
    const double programMs = median(programTimes), bareMs = median(bareTimes);
    const double programMb = median(programMemory) / 1024.0, bareMb = median(bareMemory) / 1024.0;
    std::printf("startup to first paint, median of %d runs\n", runs);
    std::printf("  bare Qt window with one label: %7.1f ms %7.1f MB peak\n", bareMs, bareMb);
    std::printf("  Vantrel main screen:           %7.1f ms %7.1f MB peak\n", programMs, programMb);
    std::printf("  ratio (target at most 1.3):    %7.2f    %7.2f\n", programMs / bareMs, programMb / bareMb);
    return 0;
}
