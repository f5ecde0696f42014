#pragma once

namespace toepoke {

class FootballerFigure;
class RagdollGetUp;

/// Makes a figure solid: a main body, eleven jointed limbs, and the ragdoll that switches between them.
RagdollGetUp& AddFootballerBody(FootballerFigure& figure);

/// Makes his slides end in a roll, in place of a flop.
void AddTumble(FootballerFigure& figure);

}  // namespace toepoke
