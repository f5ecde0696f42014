#pragma once

#include "services/kit/ads/ad_screens.h"
#include "services/kit/ads/mediation.h"

namespace toepoke {

/// A full-screen placeholder. One with a video pays and closes when that ends.
class FakeAd : public AdScreen {
 public:
  Ref<ui::Button> closeButton;
  Ref<PlaceholderVideo> video;

  /// `onClosed` hears whether it paid.
  void Show(std::function<void(bool)> onClosed);

 private:
  void Awake() override;
  void Close(bool isRewarded);

  std::function<void(bool)> _onClosed;
};

/// Plays the placeholders, each of which waits on an inactive object.
class FakeMediationBehaviour : public Behaviour {
 public:
  Ref<GameObject> banner;
  Ref<FakeAd> interstitial;
  Ref<FakeAd> rewardedVideo;
  /// Whose callbacks tell what becomes of the ads.
  Ref<IAdSource> Callbacks;

  void Show(AdFormat format);
};

/// Stands in for the mediation kit, with ads that the game draws itself. A format without a placeholder, or
/// whose switch is off, fails to load.
class FakeMediationAdapter : public IMediationAdapter {
 public:
  explicit FakeMediationAdapter(Ref<FakeMediationBehaviour> ads);

  static MarletAdInfo BuildFakeAdInfo(double adRevenue);

  void Initialize(const AdsKeys& keys, bool consent, bool isCcpaApplicable,
                  std::function<void()> onInitialized) override;
  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override { return SlotOf(format).isReady; }
  bool Show(AdFormat format, const std::string& placement) override;
  void HideBanner() override;
  MarletAdInfo AdInfo(AdFormat format) const override { return SlotOf(format).info; }
  bool IsDrawnByGame() const override { return true; }

 private:
  struct Slot {
    bool isEnabled = false;
    bool isReady = false;
    MarletAdInfo info;
  };

  Slot& SlotOf(AdFormat format) { return _slots[static_cast<size_t>(format)]; }
  const Slot& SlotOf(AdFormat format) const { return _slots[static_cast<size_t>(format)]; }
  void FinishLoading(AdFormat format);

  Ref<FakeMediationBehaviour> _ads;
  std::array<Slot, kAdFormatCount> _slots;
};

}  // namespace toepoke
