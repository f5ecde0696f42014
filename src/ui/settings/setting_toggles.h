#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/storage/save_keys.h"
#include "ui/haptics/haptic_feedback_service.h"

namespace toepoke {

class Contexts;
class IStorageService;

/// Flips a stored flag, and saves it at once, at each click of the first button at or beneath its object.
class SettingToggle : public Behaviour {
 protected:
  virtual bool Read() const = 0;
  virtual void Store(bool value) = 0;
  virtual void Apply(bool value) = 0;
  virtual void SetState(bool state) = 0;

  Ref<ui::Button> _button;
  IStorageService* _storageService = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Its state is true while sound is on.
class SoundToggle : public SettingToggle {
 public:
  void Inject(IStorageService& storage) { _storageService = &storage; }

 private:
  bool Read() const override;
  void Store(bool value) override;
  void Apply(bool value) override;
};

/// Its state is true while haptic feedback is *off*.
class HapticsToggle : public SettingToggle {
 public:
  std::string persistentName = SaveKeys::hapticFeedback;

  void Inject(IStorageService& storage, Contexts& contexts);

 private:
  bool Read() const override;
  void Store(bool value) override;
  void Apply(bool value) override;

  Contexts* _contexts = nullptr;
};

/// Shows the state by the colour of the button.
template <class Toggle>
class TintedToggle : public Toggle {
 public:
  Color onColor = kWhite;
  Color offColor = kWhite;

 private:
  void SetState(bool state) override { this->_button->image()->color = state ? onColor : offColor; }
};

/// Shows the state by which of two objects is active.
template <class Toggle>
class TwoFacedToggle : public Toggle {
 public:
  Ref<GameObject> OnStateObject;
  Ref<GameObject> OffStateObject;

  void SetState(bool state) override {
    OnStateObject->SetActive(state);
    OffStateObject->SetActive(!state);
  }
};

using ToggleSoundButton = TintedToggle<SoundToggle>;
using ToggleHapticButton = TintedToggle<HapticsToggle>;
using ToggleSoundButtonNewMenu = TwoFacedToggle<SoundToggle>;
using ToggleHapticsButtonNewMenu = TwoFacedToggle<HapticsToggle>;

/// Asks for a light pulse at each click of its button.
class HapticFeedbackButton : public Behaviour {
 public:
  /// The buttons of the boot scene exist before the service does, and give no pulse.
  void Inject(IHapticFeedbackService* service) { _service = service; }

 protected:
  void Awake() override;

  HapticFeedbcakType _hapticType = HapticFeedbcakType::LightImpact;

 private:
  IHapticFeedbackService* _service = nullptr;
};

/// Names one kind of pulse on its label, and asks for that.
class DebugHapticButton : public HapticFeedbackButton {
 public:
  DebugHapticButton(Ref<ui::Text> label, HapticFeedbcakType type) : _label(label) { _hapticType = type; }

 private:
  void Awake() override;

  Ref<ui::Text> _label;
};

}  // namespace toepoke
