#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <concepts>
#include <optional>
#include <type_traits>

/// How a run in a process of its own ended.
template <typename Result>
struct OwnProcessRun {
    std::optional<Result> result;  ///< None when the process could not start, died or did not answer.
    int status = 0;                ///< As the wait for the process gives it.
    rusage usage{};                ///< The process's own, such as its peak memory.
};

/// Runs `play` in a forked process and brings its result back through a pipe: only a process of its own shows the
/// game's memory.
template <std::invocable Play, typename Result = std::invoke_result_t<Play>>
requires std::is_trivially_copyable_v<Result> && std::default_initializable<Result> OwnProcessRun<Result> inOwnProcess(
    Play play) {
    OwnProcessRun<Result> run;
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return run;
    const pid_t child = fork();
    if (child == 0) {
        const Result result = play();
        _exit(write(ends[1], &result, sizeof result) != sizeof result);
    }
    close(ends[1]);
    Result result;
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    if (child < 0 || wait4(child, &run.status, 0, &run.usage) < 0 || !answered) return run;
    run.result = result;
    return run;
}
