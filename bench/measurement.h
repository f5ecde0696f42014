#pragma once

#include <functional>
#include <map>
#include <string>

namespace toepoke {

/// What a measurement found. The names carry the units.
struct Figures {
  std::map<std::string, double> values;
  /// Where the worst case was, or what was measured.
  std::string note{};
};

/// Whether the game's shaders have been compiled before, by the driver and into the programs that the game
/// keeps. `Cold` is the first launch on a machine.
enum class ShaderCache { Warm, Cold };

/// A benchmark of the whole game. It runs once, in a process of its own, so that no other leaves it memory,
/// compiled shaders or loaded libraries. A logged error fails it. Declare one at namespace scope.
struct Measurement {
  Measurement(const std::string& name, std::function<Figures()> measure,
              ShaderCache cache = ShaderCache::Warm);
};

/// In a measurement: since just before its process was started.
double SecondsSinceLaunch();
/// Of this process so far.
double PeakMebibytes();
/// How many threads the software rasteriser draws with: `LP_NUM_THREADS`, or one a processor.
std::string RasteriserThreads();

}  // namespace toepoke
