#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/picture.h"
#include "framework/common/singletons.h"

namespace toepoke {

class Camera;
class FlagPool;
struct Image;
class PicturesPool;
class PseudoPool;
namespace ui {
class Text;
class Image;
}  // namespace ui

struct CountryData {
  std::string Name;
  /// Compared without regard to case.
  std::string Code;
  ui::Picture Flag;
  /// Only these are drawn for made-up players.
  bool Randomizable = false;
};

/// The countries that profiles can come from, each with its flag.
class CountriesDataStorage {
 public:
  ui::Picture DefaultFlag;
  std::vector<CountryData> Countries;

  /// The first of that code; else, with a warning, the "US" entry, the first entry, or none.
  const CountryData* GetCountryData(const std::string& code) const;
  /// Uniform among the randomizable ones; none, with a warning, when there are none.
  const CountryData* GetRandomCountryData();

 private:
  std::vector<int> _randomizable;
  bool _isIndexed = false;
};

/// What the geolocation service answers; only the code is used.
struct WebCountryData {
  std::string country;
  std::string countryCode;
};

/// A player on a board: the player's own, or a made-up one.
class PlayerProfile {
 public:
  PlayerProfile(std::string name, const CountryData* country, ui::Picture picture)
      : Name(std::move(name)), Country(country), Picture(std::move(picture)) {}

  std::string Name;
  /// None shows no flag.
  const CountryData* Country = nullptr;
  ui::Picture Picture;
  Event<PlayerProfile&> Updated;

  void Update(std::string name, const CountryData* country, ui::Picture picture);
  void Update(std::string name);
};

enum class FilterMode { Point, Bilinear, Trilinear };

/// Makes the profiles that the boards show. There is one per scene; the class-wide calls use it.
class PlayerProfileGenerator : public Manager<PlayerProfileGenerator> {
 public:
  static constexpr char kPictureKey[] = "Marlet_PlayerProfilePicture";

  std::shared_ptr<PseudoPool> NamesPool;
  std::shared_ptr<PicturesPool> picturesPool;
  std::shared_ptr<CountriesDataStorage> countriesDataStorage;

  /// The player's own, made on the first call. Later calls rename it and give it the country of `code`.
  static std::shared_ptr<PlayerProfile> GetProfile(const std::string& name, const std::string& countryCode);
  /// A new made-up player with that name.
  static std::shared_ptr<PlayerProfile> GetProfile(const std::string& name);
  /// Distinct pseudonyms as far as the pool allows, and pictures that repeat as little as they can.
  static std::vector<std::shared_ptr<PlayerProfile>> GetRandomProfiles(int count);
  static ui::Picture GetAnonymPicture();
  /// Saves the picture as the player's first when `save` is set.
  static ui::Picture ConvertToSprite(const Image& texture, bool save);
  /// Resizes the picture in place.
  static void scale(Image& texture, int width, int height, FilterMode filterMode);

  /// The stored picture, or the anonymous one.
  ui::Picture GetPlayerProfilePicture();
  bool HasProfilePicture() const;
  /// Reads the stored picture, once.
  void TryLoad();
  /// Scales it to 512 x 512 and stores it.
  void SavePlayerProfilePicture(const Image& texture);

 private:
  void Start() override;

  bool _isLoaded = false;
  ui::Picture _loadedPicture;
  bool _hasLoadedPicture = false;
};

/// Settings of the country lookup.
struct CountryLookupSettings {
  /// The IP-geolocation service, asked over plain HTTP for "/json". With none, no request is made.
  std::string host;
};

/// Asks the geolocation service once for the player's country code.
class CountryCodeProvider : public Manager<CountryCodeProvider> {
 public:
  static constexpr char kFallbackCountryCode[] = "US";
  static constexpr char kPath[] = "/json";

  /// Calls back later with the code, "US" when there is none to be had.
  static void Get(const CountryLookupSettings& settings, std::function<void(std::string)> callback);
  /// Calls back later with the code, or with none when the service could not tell. Without a host there is
  /// nobody to ask, and "US" is the answer.
  static void Lookup(const CountryLookupSettings& settings,
                     std::function<void(std::optional<std::string>)> callback);
  /// The code in an answer of the service, in capitals: two letters, as the profiles have them, or none.
  static std::optional<std::string> ReadAnswer(const std::string& text);

 private:
  Routine Request(std::string url, std::function<void(std::optional<std::string>)> callback);
};

/// A name tag over a player in the world, with the flag of the country, turned towards a camera.
class PlayerProfileView : public Behaviour {
 public:
  Ref<ui::Text> nameLabel;
  Ref<ui::Image> flagRenderer;
  bool isActive = true;

  void Initialize(std::shared_ptr<PlayerProfile> profile, Ref<Camera> camera);
  void Activate(bool value) { isActive = value; }
  void UpdateView(PlayerProfile& profile);

 private:
  void LateUpdate() override;
  void OnDestroy() override;

  std::shared_ptr<PlayerProfile> _profile;
  Ref<Camera> _camera;
};

}  // namespace toepoke
