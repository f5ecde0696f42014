/*
 * Runs the measurements under Google Benchmark, each in a child process that is this same program
 * started with the measure flag. Measurement objects fill a table of functions as they are
 * constructed, and main then picks one of the two roles. The parent passes a report path and the
 * launch time through environment variables. The child runs one function and writes its figures
 * there as JSON, which the parent turns into counters and a label.
 */
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/system_clock.h"
#include "measurement.h"
#include "process_memory.h"

namespace toepoke {
namespace {

/// `bench --measure NAME` takes one measurement in this very process, which is also what a profiler wants.
constexpr std::string_view kMeasureFlag = "--measure";
constexpr char kLaunchTimeVariable[] = "TOEPOKE_BENCH_LAUNCHED_AT";
constexpr char kReportVariable[] = "TOEPOKE_BENCH_REPORT";

// The local static is built on first use, so measurements at namespace scope in other files can
// register in whatever order they are initialised.
std::map<std::string, std::function<Figures()>>& Measurements() {
  static std::map<std::string, std::function<Figures()>> byName;
  return byName;
}

// An unknown name makes at() throw, which ends like an exception from the measurement itself:
// logged, with a failing exit code.
int MeasureHere(const std::string& name) try {
  // Each measurement runs in a process of its own, with the heap that the game has.
  KeepTheHeapSmall();
  int errors = 0;
  const Object watcher;
  Log::SetMinimumLevel(LogLevel::Warning);
  Log::AddSink(watcher, [&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });

  const Figures figures = Measurements().at(name)();
  Json values = Json::Object();
  for (const auto& [key, value] : figures.values) values.Set(key, value);
  const std::string report = Json::Object().Set("values", values).Set("note", figures.note).Dump();
  if (const char* file = std::getenv(kReportVariable)) {
    Disk().Write(file, report);
  } else {
    fmt::print("{}\n", report);
  }
  // One logged error is enough to fail, and the parent then ignores the report even though it has
  // been written.
  return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  Log::Error("{}: {}", name, error.what());
  return EXIT_FAILURE;
}

std::optional<Json> MeasureInNewProcess(std::string name, ShaderCache cache) {
  const TemporaryFolder folder;
  const std::string report = folder.path() + "/report.json";
  std::vector<std::string> settings = {fmt::format("{}={}", kReportVariable, report)};
  if (cache == ShaderCache::Cold) {
    // Neither the driver's cache nor the programs that the game keeps.
    settings.push_back("MESA_SHADER_CACHE_DIR=" + folder.path());
    settings.push_back("XDG_CACHE_HOME=" + folder.path());
  }
  // SecondsSinceLaunch subtracts this in the child, so it is read just before the spawn and the
  // child's start-up counts.
  settings.push_back(fmt::format("{}={}", kLaunchTimeVariable, SystemClock().Seconds()));

  // Of two variables with one name, the first counts.
  std::vector<char*> environment;
  // These pointers lead into the strings themselves, so settings must be complete by now: a later
  // push_back could move them.
  for (std::string& setting : settings) environment.push_back(setting.data());
  for (char** inherited = environ; *inherited; ++inherited) environment.push_back(*inherited);
  environment.push_back(nullptr);

  std::string program = "/proc/self/exe", flag(kMeasureFlag);
  char* const arguments[] = {program.data(), flag.data(), name.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) return {};
  // A status of zero means a normal exit with code 0, so a failing code and a death by signal both
  // give nothing.
  if (waitpid(child, &status, 0) != child || status != 0) return {};
  return Json::TryParse(ReadFile(report).value_or(""));
}

}  // namespace

Measurement::Measurement(const std::string& name, std::function<Figures()> measure, ShaderCache cache) {
  Measurements()[name] = std::move(measure);
  // Captured by value, because the benchmark runs long after this constructor's arguments are
  // gone.
  const auto run = [name, cache](benchmark::State& state) {
    for (auto _ : state) {
      const std::optional<Json> report = MeasureInNewProcess(name, cache);
      if (!report) return state.SkipWithError("the measurement failed");
      for (const auto& [key, value] : (*report)["values"].Members()) state.counters[key] = value.As<double>();
      state.SetLabel(report->Get<std::string>("note"));
    }
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Unit(benchmark::kSecond);
}

double SecondsSinceLaunch() {
  const char* launchedAt = std::getenv(kLaunchTimeVariable);
  return launchedAt ? SystemClock().Seconds() - std::atof(launchedAt) : 0;
}

std::string RasteriserThreads() {
  const char* threads = std::getenv("LP_NUM_THREADS");
  return threads ? threads : std::to_string(std::thread::hardware_concurrency());
}

double PeakMebibytes() { return ProcessField("/proc/self/status", "VmHWM") / 1024; }

}  // namespace toepoke

int main(int argc, char** argv) {
  // Comes before Initialize, as the benchmark library does not know this flag.
  if (argc == 3 && argv[1] == toepoke::kMeasureFlag) return toepoke::MeasureHere(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
