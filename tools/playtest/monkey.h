#pragma once

namespace toepoke {

class Playtest;

/// Drags, flicks and taps at random for about that long. The same seed gives the same touches, and the game's
/// own random source is left alone.
void RunMonkey(Playtest& game, double seconds);

}  // namespace toepoke
