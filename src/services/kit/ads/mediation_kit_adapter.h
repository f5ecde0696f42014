#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "services/kit/ads/mediation.h"
#include "services/kit/marlet_settings.h"

namespace toepoke {

/// An outside kit that starts with the mediation. Its `onInitialized` may come on any thread.
class IOutsideAdKit {
 public:
  virtual ~IOutsideAdKit() = default;

  virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
  virtual void SetVerboseLogging(bool isOn) = 0;
  virtual void SetKey(std::string_view key) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void Initialize(const std::vector<std::string>& adUnits = {},
                          std::function<void()> onInitialized = {}) = 0;
  /// For the ad-quality kit.
  virtual void StartWatching() = 0;
};

struct OutsideAdKits {
  /// The publisher's own.
  std::unique_ptr<IOutsideAdKit> adNetwork;
  std::unique_ptr<IOutsideAdKit> mediation;
  std::unique_ptr<IOutsideAdKit> headerBidding;
  std::unique_ptr<IOutsideAdKit> socialNetworkAdapter;
  std::unique_ptr<IOutsideAdKit> adQuality;
  /// The mediation kit's ads.
  std::unique_ptr<IAdSource> ads;

  /// Kits that note each call in the debug log and never have an ad.
  static OutsideAdKits StandIns();
};

/// The mediation kit's record of an ad, with the waterfall that it came from.
struct MediationAdInfo {
  explicit MediationAdInfo(MarletAdInfo info) : wrapped(std::move(info)) { Refresh(); }

  /// Reads the waterfall out of the kit's JSON.
  void Refresh();
  MarletAdInfo ToMarletAdInfo() const;

  MarletAdInfo wrapped;
  std::string WaterfallTestName;
  std::string WaterfallName;
};

/// For when fake ads are off: starts the outside kits, and retries a failed load ever more slowly.
class MediationKitAdapter : public IMediationAdapter {
 public:
  MediationKitAdapter(OutsideAdKits kits, std::string headerBiddingKey)
      : _kits(std::move(kits)), _headerBiddingKey(std::move(headerBiddingKey)) {}

  void Initialize(const AdsKeys& keys, bool consent, bool isCcpaApplicable,
                  std::function<void()> onInitialized) override;
  void SetConsent(bool consent, bool isCcpaApplicable) override;
  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override { return _isKitInitialized && _kits.ads->IsReady(format); }
  bool Show(AdFormat format, const std::string& placement) override {
    return _kits.ads->Show(format, placement);
  }
  void HideBanner() override { _kits.ads->HideBanner(); }
  MarletAdInfo AdInfo(AdFormat format) const override;
  void SetMuted(bool isMuted) override { _kits.ads->SetMuted(isMuted); }

 private:
  void Relay(AdFormat format);
  void RetryLater(AdFormat format);
  void ApplyMediationConsent(bool consent, bool isCcpaApplicable);
  void OnKitInitialized();

  OutsideAdKits _kits;
  std::string _headerBiddingKey;
  std::array<int, kAdFormatCount> _failuresInARow{};
  bool _isKitInitialized = false;
};

}  // namespace toepoke
