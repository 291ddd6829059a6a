// Process start to the first painted window: the program's form against plain Qt.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace {

std::string FirstPaintProgram;

void BM_StartToFirstPaint(benchmark::State& state, const char* mode)
{
    for (auto _ : state) {
        char* argv[] = {FirstPaintProgram.data(), const_cast<char*>(mode), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, FirstPaintProgram.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start bench_first_paint");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("bench_first_paint failed");
            return;
        }
    }
}
BENCHMARK_CAPTURE(BM_StartToFirstPaint, form, "form")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstPaint, bare, "bare")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const std::string self = argv[0];
    FirstPaintProgram = self.substr(0, self.find_last_of('/') + 1) + "bench_first_paint";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
