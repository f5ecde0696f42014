#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace toepoke {

class Playtest;
class Transform;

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

/// The screen bounds of every object at or under `root` that has one of those names and is showing, in the
/// hierarchy's order; an inactive object hides what is under it.
std::vector<std::pair<std::string, ui::Rect>> ShownAmong(Transform& root,
                                                         std::span<const std::string_view> names);

}  // namespace toepoke
