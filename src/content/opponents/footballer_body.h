#pragma once

namespace toepoke {

class FootballerFigure;
class RagdollGetUp;

/// Makes a figure solid: a main body with a capsule, eleven jointed limbs, and the ragdoll that switches
/// between them.
RagdollGetUp& AddFootballerBody(FootballerFigure& figure);

}  // namespace toepoke
