/*
 * Ties settings buttons to stored flags and to haptic pulses. On enabling, a toggle only shows the
 * stored flag, so the storage must be injected before; a click flips the flag, stores and saves
 * it, applies it and shows it, in that order.
 */
#include "ui/settings/setting_toggles.h"

#include "engine/core/enum_names.h"
#include "framework/sound/sound.h"
#include "framework/storage/storage.h"
#include "model/contexts.h"
#include "ui/sound/sound_service.h"

namespace toepoke {

void SettingToggle::OnEnable() {
  _button = GetComponentInChildren<ui::Button>();
  _button->onClick.Add(this, [this] {
    const bool value = !Read();
    Store(value);
    _storageService->SaveImmiediate();
    Apply(value);
    SetState(value);
  });
  SetState(Read());
}

void SettingToggle::OnDisable() {
  if (_button) _button->onClick.Remove(this);
}

bool SoundToggle::Read() const { return IsSoundEnabled(*_storageService); }

void SoundToggle::Store(bool value) { _storageService->SetBool(SaveKeys::soundOption, value); }

void SoundToggle::Apply(bool value) { Loudness::Listener(value ? 1 : 0); }

void HapticsToggle::Inject(IStorageService& storage, Contexts& contexts) {
  _storageService = &storage;
  _contexts = &contexts;
}

bool HapticsToggle::Read() const { return _storageService->GetBool(persistentName); }

void HapticsToggle::Store(bool value) { _storageService->SetBool(persistentName, value); }

// The stored flag means off, so it is passed on without being negated.
void HapticsToggle::Apply(bool value) { _contexts->meta.isHapticDisabled(value); }

void HapticFeedbackButton::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, [this] {
    if (_service) _service->Haptic(_hapticType);
  });
}

void DebugHapticButton::Awake() {
  // This override replaces the base version, which adds the click listener, so that one must be
  // called here.
  HapticFeedbackButton::Awake();
  _label->text(std::string(EnumName(_hapticType)));
}

}  // namespace toepoke
