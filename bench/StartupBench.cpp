// Process start to the first painted window under X, that is once it is mapped: the program's
// form against plain Qt, with the machine's own fonts and with a desktop's worth of fonts
// installed (a private fontconfig configuration that adds generated fonts to the system's).
// Starts a private Xvfb when DISPLAY is unset.
#include "PrivateXServer.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string BenchDirectory;

// The fontconfig configuration of a machine with COUNT more fonts, made once and kept
// beside the benchmarks with its cache, so that only the first run pays for the scan.
std::string FontConfiguration(int count)
{
    const std::string directory = BenchDirectory + "fonts-" + std::to_string(count);
    const std::string configuration = directory + "/fonts.conf";
    const std::string make = std::string(MAKE_FONTS) + " '" + directory + "' " + std::to_string(count);
    if (std::system(make.c_str()) != 0) return {};
    std::ofstream out(configuration);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
           "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        << "  <dir>" << directory << "</dir>\n  <cachedir>" << directory << "/cache</cachedir>\n</fontconfig>\n";
    return out ? configuration : std::string();
}

bool Run(const char* mode, const std::vector<char*>& environment)
{
    const std::string program = BenchDirectory + "bench_first_paint";
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(mode), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environment.data()) != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// fonts: how many fonts to add to the machine's own; 0 for none.
void BM_StartToFirstPaint(benchmark::State& state, const char* mode)
{
    const int fonts = static_cast<int>(state.range(0));
    std::vector<std::string> settings;
    if (fonts > 0) {
        const std::string configuration = FontConfiguration(fonts);
        if (configuration.empty()) {
            state.SkipWithError("cannot make the fonts (bench/make-fonts needs python3-fonttools)");
            return;
        }
        settings.push_back("FONTCONFIG_FILE=" + configuration);
    }
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    for (char** variable = environ; *variable; ++variable)
        if (std::string_view(*variable).substr(0, 16) != "FONTCONFIG_FILE=") environment.push_back(*variable);
    environment.push_back(nullptr);
    // The first start after the fonts change builds fontconfig's cache.
    if (!Run(mode, environment)) {
        state.SkipWithError("bench_first_paint failed");
        return;
    }
    for (auto _ : state)
        if (!Run(mode, environment)) {
            state.SkipWithError("bench_first_paint failed");
            return;
        }
}
BENCHMARK_CAPTURE(BM_StartToFirstPaint, form, "form")->Arg(0)->Arg(400)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstPaint, bare, "bare")->Arg(0)->Arg(400)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    BenchDirectory = self.substr(0, self.find_last_of('/') + 1);
    const auto server = TPrivateXServer::StartUnlessThereIsADisplay();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
