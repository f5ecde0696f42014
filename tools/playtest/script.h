#pragma once

#include <iosfwd>

namespace toepoke {

class Playtest;

/// Runs a script line by line as it arrives, until it ends or the game quits; `state` lines go to `out`.
/// Blank lines and those that begin with # are skipped. The first line that fails throws a `PlaytestError`
/// naming it.
void RunScript(Playtest& game, std::istream& script, std::ostream& out);

}  // namespace toepoke
