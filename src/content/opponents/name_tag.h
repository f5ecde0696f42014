#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

/// Adds the label that shows a footballer's nickname over `holder`, and returns it. It fades out while it
/// would cover a head, an emote's bubble or a nearer name, and when it is too far away to be read.
Transform& AddNameTag(GameObject& holder, Transform& head, Transform& emoteBubble);

/// Takes over the scale of a sign above a footballer, so that it stops growing as the camera passes him.
void KeepFromLooming(GameObject& sign);

}  // namespace toepoke
