#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toepoke {

class Playtest;

/// Of the first label on or under the object of that name.
std::string TextOf(std::string_view name);

/// Every text that is showing on or under the object of that name.
std::vector<std::string> WordsOn(std::string_view name);

/// No words under the object of that name are drawn smaller than the smallest type, whatever their style, and
/// whether shrunk to fit or scaled with what holds them.
void ExpectReadable(std::string_view name);

/// On tall, wide and notched screens, the words under the object of that name and every button that can be
/// tapped are clear of the edges, of the banner, of each other and of the top `reserved` canvas units, the
/// buttons are large enough for a finger, and the words are readable as above. The screen ends at its usual
/// size.
void ExpectToFitEveryScreen(Playtest& game, std::string_view name, float reserved = 0);

}  // namespace toepoke
