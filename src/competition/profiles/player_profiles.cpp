/*
 * Builds the profiles (name, country and picture) that boards and name tags show, and finds out
 * the player's country code. The player's own profile is one shared object, updated in place;
 * made-up players get a new object each, with a random country and picture. A change to a profile
 * raises Updated, through which a PlayerProfileView redraws its label and flag. The player's
 * picture is kept in the preferences as Base64 text of a PNG and read back on demand. The country
 * lookup sends one HTTP request and reduces the answer to two capital letters or to none.
 */
#include "competition/profiles/player_profiles.h"

#include <algorithm>
#include <cmath>

#include "competition/profiles/country_codes.h"
#include "engine/core/base64.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {
namespace {

constexpr int kPictureSize = 512;

// The image moves into the callable, so the texture can still ask for the pixels after the
// caller's image is gone.
ui::Picture PictureOf(Image image) {
  return ui::Picture(Sprite{std::make_shared<Texture>([image = std::move(image)] { return image; })});
}

// Turns a missing generator into an exception at the call, so the class-wide methods can use the
// reference without a check of their own.
Ref<PlayerProfileGenerator> Generator() {
  const Ref<PlayerProfileGenerator> generator = PlayerProfileGenerator::Instance();
  if (!generator) throw std::logic_error("There is no PlayerProfileGenerator in the scene");
  return generator;
}

/// Two letters of A to Z in either case, as capitals; none for anything else.
std::optional<std::string> CountryCodeOf(std::string code) {
  // "de" becomes "DE" because 'a' - 'A' is 32 and 'd' (100) turns into 'D' (68). "D1" fails the
  // range test in the loop, and an empty or three-letter text stops here.
  if (code.size() != 2) return std::nullopt;
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    if (c < 'A' || c > 'Z') return std::nullopt;
  }
  return code;
}

// Reached through Module rather than through the generator component, so the static GetProfile
// finds the same pointer without it being a member of any generator.
struct OwnProfile {
  std::shared_ptr<PlayerProfile> profile;
};

}  // namespace

// Profiles keep the returned pointer without owning the entry, so the country behind it must
// outlive them.
const CountryData* CountriesDataStorage::GetCountryData(const std::string& code) const {
  if (const CountryData* country = FindCountry(Countries, code, &CountryData::Code)) return country;
  Log::Warning("Failed to find Country Data with code: {}", code);
  return FallbackCountry(Countries, &CountryData::Code);
}

// The indexes of the randomizable countries are gathered on the first call and reused, so a later
// change to Countries or to a Randomizable flag has no effect on the draw. With flags true, false,
// true the list is {0, 2}, and a draw of 1 picks country 2.
const CountryData* CountriesDataStorage::GetRandomCountryData() {
  if (!std::exchange(_isIndexed, true)) {
    for (size_t i = 0; i < Countries.size(); ++i) {
      if (Countries[i].Randomizable) _randomizable.push_back(static_cast<int>(i));
    }
  }
  // Tested before the draw, because an empty list has no valid index for Range to give.
  if (Countries.empty() || _randomizable.empty()) {
    Log::Warning("Countries Data Storage is empty or there are no randomizable countries!");
    return nullptr;
  }
  const int at = _randomizable[Random::Range(0, static_cast<int>(_randomizable.size()))];
  // The drawn entry is looked up again by its code, so of several entries that share a code the
  // first is returned.
  return GetCountryData(Countries.at(at).Code);
}

// The three fields are set before the event goes out, so a listener sees the new state as a whole.
void PlayerProfile::Update(std::string name, const CountryData* country, ui::Picture picture) {
  Name = std::move(name);
  Country = country;
  Picture = std::move(picture);
  Updated.Invoke(*this);
}

// Country and picture stay as they are, but listeners hear the same event as for a full update.
void PlayerProfile::Update(std::string name) {
  Name = std::move(name);
  Updated.Invoke(*this);
}

// The result can be dropped: OwnProfile holds the shared pointer, and later calls with a country
// code update that same object.
void PlayerProfileGenerator::Start() { GetProfile("You", kFallbackCountry); }

std::shared_ptr<PlayerProfile> PlayerProfileGenerator::GetProfile(const std::string& name,
                                                                  const std::string& countryCode) {
  const Ref<PlayerProfileGenerator> generator = Generator();
  // A reference to the stored pointer, so the assignment to own further down is what keeps the new
  // profile.
  std::shared_ptr<PlayerProfile>& own = Module<OwnProfile>().profile;
  const CountryData* country = generator->countriesDataStorage->GetCountryData(countryCode);
  if (own) {
    // The first call comes before any lookup has answered, so a later code is the better one.
    own->Update(name, country, own->Picture);
    // Handing back the same object keeps views that listen to its Updated event attached.
    return own;
  }
  own = std::make_shared<PlayerProfile>(name, country, generator->GetPlayerProfilePicture());
  return own;
}

std::shared_ptr<PlayerProfile> PlayerProfileGenerator::GetProfile(const std::string& name) {
  const Ref<PlayerProfileGenerator> generator = Generator();
  // The country first, then the picture: both draw from the game's source, so not as arguments of one call.
  const CountryData* country = generator->countriesDataStorage->GetRandomCountryData();
  ui::Picture picture = generator->picturesPool->GetRandomPicture();
  return std::make_shared<PlayerProfile>(name, country, std::move(picture));
}

std::vector<std::shared_ptr<PlayerProfile>> PlayerProfileGenerator::GetRandomProfiles(int count) {
  const Ref<PlayerProfileGenerator> generator = Generator();
  // Cleared once per batch and not per profile, so picks made for an earlier batch do not narrow
  // the choice here, while those within the batch still count.
  generator->picturesPool->ClearPick();
  std::vector<std::shared_ptr<PlayerProfile>> profiles;
  // The names come from one draw, which lets the pool keep them apart. The result holds one
  // profile for each name returned.
  for (const std::string& name :
       RandomizePseudo::GetRandomPseudos(generator->NamesPool.get(), count, false)) {
    profiles.push_back(GetProfile(name));
  }
  return profiles;
}

ui::Picture PlayerProfileGenerator::GetAnonymPicture() {
  return Generator()->picturesPool->GetAnonymPicture();
}

ui::Picture PlayerProfileGenerator::GetPlayerProfilePicture() {
  // With nothing stored, TryLoad is not called and _isLoaded stays false, so a picture saved later
  // can still be loaded by a later call.
  if (HasProfilePicture() && !_isLoaded) TryLoad();
  return _hasLoadedPicture ? _loadedPicture : picturesPool->GetAnonymPicture();
}

bool PlayerProfileGenerator::HasProfilePicture() const { return !Prefs::GetString(kPictureKey).empty(); }

void PlayerProfileGenerator::TryLoad() {
  // The flag is set before the work, so a stored text that cannot be read is tried, and warned
  // about, once and not at each request.
  if (std::exchange(_isLoaded, true)) return;
  const std::string text = Prefs::GetString(kPictureKey);
  if (text.empty()) return;
  const std::optional<std::string> bytes = DecodeBase64(text);
  if (!bytes) return Log::Warning("The stored profile picture is not Base64; the anonymous one stands in");
  // If Decode throws, the assignment does not take place and this 2 x 2 image becomes the loaded
  // picture. Text that is not Base64 returns earlier and leaves _hasLoadedPicture false.
  Image image(2, 2);
  try {
    image = Image::Decode(*bytes);
  } catch (const std::exception& error) {
    Log::Warning("The stored profile picture cannot be read: {}", error.what());
  }
  // Saving is off because the image has just come from the store.
  _loadedPicture = ConvertToSprite(image, false);
  _hasLoadedPicture = true;
}

// What is stored is a scaled copy; the returned picture keeps the size of the image passed in.
ui::Picture PlayerProfileGenerator::ConvertToSprite(const Image& texture, bool save) {
  if (save) Generator()->SavePlayerProfilePicture(texture);
  return PictureOf(texture);
}

void PlayerProfileGenerator::SavePlayerProfilePicture(const Image& texture) {
  // scale works in place, so it gets a copy and the caller's image stays untouched. TryLoad undoes
  // the two encodings in reverse order.
  Image scaled = texture;
  scale(scaled, kPictureSize, kPictureSize, FilterMode::Trilinear);
  Prefs::SetString(kPictureKey, EncodeBase64(scaled.EncodePng()));
}

void PlayerProfileGenerator::scale(Image& texture, int width, int height, FilterMode filterMode) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("A picture needs a size");
  // An image without pixels offers nothing to sample, so the result is a new image of the wanted
  // size.
  if (texture.width <= 0 || texture.height <= 0) {
    texture = Image(width, height);
    return;
  }
  const Image source = texture;
  Image target(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Maps the centre of a target pixel into source coordinates. From width 2 to 4, x = 1 gives
      // 1.5 * 2 / 4 - 0.5 = 0.25, which blends three quarters of pixel 0 with a quarter of pixel
      // 1. The 0.5f also makes the division a floating-point one.
      const float u = (x + 0.5f) * source.width / width - 0.5f;
      const float v = (y + 0.5f) * source.height / height - 0.5f;
      // Point takes the nearest pixel. Bilinear and Trilinear share the blend below, since a
      // single image has no smaller levels to blend between.
      if (filterMode == FilterMode::Point) {
        target.Set(
            x, y,
            source.at(Clamp(RoundToInt(u), 0, source.width - 1), Clamp(RoundToInt(v), 0, source.height - 1)));
        continue;
      }
      const int x0 = Clamp(static_cast<int>(std::floor(u)), 0, source.width - 1);
      const int y0 = Clamp(static_cast<int>(std::floor(v)), 0, source.height - 1);
      // In the last column or row the neighbour is the pixel itself, so no read leaves the image.
      const int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
      const float fx = Clamp01(u - std::floor(u)), fy = Clamp01(v - std::floor(v));
      const Color top = Lerp(source.at(x0, y0), source.at(x1, y0), fx);
      const Color bottom = Lerp(source.at(x0, y1), source.at(x1, y1), fx);
      target.Set(x, y, Lerp(top, bottom, fy));
    }
  }
  texture = std::move(target);
}

// Wraps Lookup and puts the fallback code in place of a missing answer, so the callback here
// receives a code in either case.
void CountryCodeProvider::Get(const CountryLookupSettings& settings,
                              std::function<void(std::string)> callback) {
  Lookup(settings, [callback = std::move(callback)](std::optional<std::string> code) {
    if (callback) callback(code.value_or(kFallbackCountryCode));
  });
}

void CountryCodeProvider::Lookup(const CountryLookupSettings& settings,
                                 std::function<void(std::optional<std::string>)> callback) {
  if (settings.host.empty()) {
    // Without a host the callback runs before Lookup returns, so a caller must have its state
    // ready before the call.
    if (callback) callback(kFallbackCountryCode);
    return;
  }
  // The routine needs a component to run on, so a provider is created when the scene has none.
  Ref<CountryCodeProvider> provider = Instance();
  if (!provider) provider = CreateObject("CountryCodeProvider").AddComponent<CountryCodeProvider>();
  provider->StartRoutine(provider->Request("http://" + settings.host + kPath, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that starts it:
// references to the caller's temporaries would dangle after the first co_await.
Routine CountryCodeProvider::Request(std::string url,
                                     std::function<void(std::optional<std::string>)> callback) {
  const Task<HttpResponse> sending = Http::Send(this, {.url = url});
  const HttpResponse response = co_await sending;
  std::string text;
  if (response.ok()) {
    text = response.body;
  } else {
    Log::Error("Request error [{0}, {1}]", url, response.error);
  }
  // A failed request leaves the text empty, which ReadAnswer turns into none, so success and
  // failure share this one call.
  if (callback) callback(ReadAnswer(text));
}

std::optional<std::string> CountryCodeProvider::ReadAnswer(const std::string& text) {
  const std::optional<Json> answer = text.empty() ? std::nullopt : Json::TryParse(text, "the country lookup");
  // The checks run from left to right: the value must exist and be an object before the key is
  // looked up, and the code must be a string before it is read as one.
  if (!answer || !answer->IsObject() || !(*answer)["countryCode"].IsString()) return std::nullopt;
  WebCountryData data{answer->Get("country", ""), answer->Get<std::string>("countryCode")};
  // The service is outside the game: whatever else it says is no country of ours.
  return CountryCodeOf(data.countryCode);
}

void PlayerProfileView::Initialize(std::shared_ptr<PlayerProfile> profile, Ref<Camera> camera) {
  // Leaves the old profile's event before the pointer is replaced, so that a reused view is not
  // redrawn by a player it no longer shows.
  if (_profile) _profile->Updated.Remove(this);
  _profile = std::move(profile);
  _camera = camera;
  if (!_profile) return;
  _profile->Updated.Add(this, &PlayerProfileView::UpdateView);
  // The event reports later changes only, so the first drawing is done by hand.
  UpdateView(*_profile);
}

void PlayerProfileView::UpdateView(PlayerProfile& profile) {
  if (nameLabel) nameLabel->text(profile.Name);
  if (!flagRenderer) return;
  // A profile without a country hides the flag, so the flag of a previous one does not stay on
  // show.
  flagRenderer->enabled(profile.Country != nullptr);
  if (profile.Country) flagRenderer->sprite = profile.Country->Flag;
}

void PlayerProfileView::LateUpdate() {
  // An inactive view just stops turning; name and flag still follow the profile.
  if (!isActive || !_camera) return;
  const Vec3 toCamera = _camera->transform().position() - transform().position();
  // When the camera is at the tag's own position there is no direction to face, so the vector
  // becomes exactly zero and the tag keeps its last rotation.
  const Vec3 forward = Length(toCamera) < 0.00001f ? Vec3(0) : toCamera;
  if (forward != Vec3(0)) transform().rotation(LookRotation(forward, kUp));
}

void PlayerProfileView::OnDestroy() {
  // The profile is shared and may outlive this view, so its event must not go on pointing here.
  if (_profile) _profile->Updated.Remove(this);
}

}  // namespace toepoke
