#pragma once

#include "content/sound/sound_bank.h"
#include "content/ui/widgets.h"
#include "engine/particles/particle_system.h"

namespace toepoke {

/// Thrown up from a wide strip as soon as it is shown.
ParticleSettings Confetti();
/// A ring of glints, a moment after it is played.
ParticleSettings Sparkles();

/// Both go off `delay` real seconds after the window around the widget opens, if the widget is showing.
void CueSound(Widget widget, Sfx sound, float delay, float pitch = 1);
Widget CueParticles(Widget parent, ParticleSettings settings, float delay, ui::Picture sprite = {});

}  // namespace toepoke
