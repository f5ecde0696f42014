#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

class FootballerFigure;

/// Adds the label that shows a footballer's nickname over `holder`, and returns it. It shows only while he
/// stands in the picture, and fades out while it would cover a head, an emote's bubble or a nearer name, and
/// when it is too far away to be read.
Transform& AddNameTag(GameObject& holder, FootballerFigure& figure, Transform& emoteBubble);

/// Takes over the scale of a sign above a footballer, so that it stops growing as the camera passes him.
void KeepFromLooming(GameObject& sign);

}  // namespace toepoke
