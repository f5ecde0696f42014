#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace toepoke {

class Feature;

/// One switch of the panel. While it lives the switch reads the stored choice, or else the state that the
/// switch had when the row was made; when it goes, the switch follows its own rule again.
class FeatureDebugView : public Behaviour {
 public:
  static std::string Key(const std::string& featureName) { return featureName + "_Enabled"; }
  /// "UseDiorama" becomes "Use Diorama"; a run of capitals stays together.
  static std::string AddSpaces(const std::string& input);

  void Init(Feature& feature, std::string featureName);
  bool IsEnabled() const;
  void IsEnabled(bool value);
  void OnToggle();

  /// Shown while the switch is on, when the row has one.
  Ref<GameObject> CheckMark;

  const std::string& Label() const { return _label; }
  const std::string& FeatureName() const { return _featureName; }

 private:
  void OnDestroy() override;

  bool _defaultState = false;
  std::function<bool()> _isEnabledFunc;
  std::function<bool()> _originalFunc;
  Feature* _feature = nullptr;
  std::string _featureName;
  std::string _label;
};

/// Every feature switch with its tick, opened by a finger held for two seconds in the top-right corner or by
/// the console. The rows are made once the remote configuration has arrived.
class FeaturesDebugPanelView : public Behaviour {
 public:
  static constexpr float ShowDelay = 2;

  Template ViewPrefab;
  Ref<GameObject> Container;

  void ShowPanel();
  void HidePanel();
  bool isShown() const;
  std::vector<Ref<FeatureDebugView>> rows() const;

 private:
  void Awake() override;
  void Update() override;
  void Build();
  void Draw();

  float _time = 0;
  bool _isShown = false;
};

}  // namespace toepoke
