/*
 * Supplies the emoji for each mood and builds the speech bubble that displays them. The config
 * links every mood to the one attitude passed in, and the bubble's face sprite is handed to an
 * EmoteRenderer, together with the hips.
 */
#include "content/opponents/emotes.h"

#include <string_view>

#include "content/opponents/name_tag.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/picture.h"

namespace toepoke {
namespace {

class Inflate : public Component {
  // Runs on each enabling, so the bubble pops up from a fifth of its size every time it is shown.
  void OnEnable() override { ScaleTo(transform(), 1, 0.3f).From(0.2f).Ease(Ease::OutBack, 2.5f); }
};

}  // namespace

std::shared_ptr<EmoteConfig> Emotes(const std::shared_ptr<AttitudeConfig>& attitude) {
  auto config = std::make_shared<EmoteConfig>();
  config->emoteDuration = 1.1f;
  config->emoteDelay = 0.25f;
  const auto add = [&](MoodType mood, std::u32string_view faces) {
    auto& entry = config->entries.emplace_back(EmoteConfigEntry{mood, attitude, {}});
    // Takes one code point as one face, so an emoji joined from several would fall apart into
    // separate sprites.
    for (const char32_t face : faces) entry.emotes.push_back(ui::ToSprite(ui::Emoji(face)));
  };
  add(MoodType::Start, U"😏😎");
  add(MoodType::Missed, U"😂😜");
  add(MoodType::Out, U"🤣😆😝");
  add(MoodType::Seek, U"😠😈😤");
  add(MoodType::Tackle, U"😵😖🥴");
  add(MoodType::Success, U"😭😩😡");
  add(MoodType::Perfect, U"🤯😱😲");
  return config;
}

GameObject& AddEmoteBubble(GameObject& root, Transform& hips) {
  GameObject& emote = root.AddChild("Emote", {0, 3, 0});
  KeepFromLooming(emote);
  // The emote looks at the camera, and a sprite is seen from behind.
  GameObject& bubble = emote.AddChild("Bubble", {-1.3f, 0.1f, 0.6f});
  // The half turn also flips the children's offsets: the face at local z -0.05 ends up at 0.65 in
  // the emote's space, in front of the balloon at 0.6.
  bubble.transform().localEulerAngles({0, 180, 0});
  bubble.AddComponent<Inflate>();
  auto& balloon = bubble.AddComponent<SpriteRenderer>();
  balloon.sprite = ui::ToSprite(ui::Icon("emote_bubble"));
  balloon.size = Vec2(1.45f);
  auto& face = bubble.AddChild("Face", {0.03f, 0.03f, -0.05f}).AddComponent<SpriteRenderer>();
  face.size = Vec2(1);
  face.order = 1;

  auto& renderer = emote.AddComponent<EmoteRenderer>();
  // The face alone is handed over, so the balloon behind it keeps its own sprite.
  renderer.emojiImage = face;
  renderer.hipBone = hips;
  root.AddComponent<AddEmoteRendererComponent>();
  return bubble;
}

}  // namespace toepoke
