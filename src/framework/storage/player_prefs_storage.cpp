/*
 * Stores plain values in the engine's prefs at once, but holds typed objects in memory until a
 * save. `SetStoredObject` also records how to convert the object's type, and unboxing relies on
 * that record. `Save` boxes each object into JSON text under its own key and writes the list of
 * those keys. `Load` converts held texts whose types are known by then.
 */
#include "framework/storage/player_prefs_storage.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

namespace toepoke {

DateTime StorageBase::GetDate(std::string_view key) const {
  const DateTime date{GetLong(key)};
  // Ticks outside the years that a date can hold give the default date instead.
  return date.ticks >= 0 && date < DateTime::From(10'000, 1, 1) ? date : DateTime();
}

void StorageBase::SetStoredObject(std::string_view key, StoredObject object) {
  // Keeps the type's converters with an empty value, as a pattern for unboxing. This has to
  // precede the move below, which empties `object`.
  _knownTypes.try_emplace(object.type, StoredObject{{}, object.type, object.toJson, object.fromJson});
  _objects.insert_or_assign(std::string(key), std::move(object));
}

// The pointer leads into the map, so it must not be used after the key is deleted or the store
// cleared.
const std::any* StorageBase::FindObject(std::string_view key) const {
  const auto found = _objects.find(key);
  return found == _objects.end() ? nullptr : &found->second.value;
}

void StorageBase::DeleteKey(std::string_view key) { _objects.erase(std::string(key)); }

void StorageBase::WriteObjects() {
  std::vector<std::string> keys;
  for (const auto& [key, object] : _objects) {
    // Listed before boxing is tried, so a key whose object fails stays in the list along with its
    // earlier text.
    keys.push_back(key);
    try {
      SetString(key, BoxObject(object));
    } catch (const std::exception& error) {
      Log::Warning("The object under \"{}\" was not saved: {}", key, error.what());
    }
  }
  SetStringList(ObjectsKey, keys);
}

void StorageBase::UnboxObjects() {
  for (auto& [key, object] : _objects) {
    const auto* text = std::any_cast<std::string>(&object.value);
    if (!text) continue;
    // A text that cannot be unboxed stays as it is, so a later call can try again once its type is
    // known.
    if (std::optional<StoredObject> unboxed = UnboxObject(*text)) object = std::move(*unboxed);
  }
}

std::string StorageBase::BoxObject(const StoredObject& object) {
  // The object's JSON is nested as a string, so the type can be read and looked up before the
  // content is parsed.
  return ToJson(ObjectEntry{object.type, object.toJson(object.value).Dump()}).Dump();
}

std::optional<StoredObject> StorageBase::UnboxObject(const std::string& text) const {
  try {
    const auto entry = FromJson<ObjectEntry>(Json::Parse(text));
    const auto known = _knownTypes.find(entry.type);
    if (known == _knownTypes.end()) return std::nullopt;
    // The copy brings the type and its converters; only the value is still to be filled in.
    StoredObject object = known->second;
    object.value = object.fromJson(Json::Parse(entry.json));
    return object;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

bool PlayerPrefsStorage::HasKey(std::string_view key) const { return Prefs::HasKey(key); }

bool PlayerPrefsStorage::GetBool(std::string_view key, bool) const { return Prefs::GetInt(key) != 0; }
void PlayerPrefsStorage::SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

int PlayerPrefsStorage::GetInt(std::string_view key, int defaultValue) const {
  return Prefs::GetInt(key, defaultValue);
}
void PlayerPrefsStorage::SetInt(std::string_view key, int value) { Prefs::SetInt(key, value); }

std::int64_t PlayerPrefsStorage::GetLong(std::string_view key, std::int64_t defaultValue) const {
  const std::string text = Prefs::GetString(key);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number in range. An absent key, "12x" or an overflowing value gives
  // the default.
  return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}
void PlayerPrefsStorage::SetLong(std::string_view key, std::int64_t value) {
  Prefs::SetString(key, std::to_string(value));
}

float PlayerPrefsStorage::GetFloat(std::string_view key, float defaultValue) const {
  return Prefs::GetFloat(key, defaultValue);
}
void PlayerPrefsStorage::SetFloat(std::string_view key, float value) { Prefs::SetFloat(key, value); }

std::string PlayerPrefsStorage::GetString(std::string_view key, std::string_view defaultValue) const {
  return Prefs::GetString(key, defaultValue);
}
void PlayerPrefsStorage::SetString(std::string_view key, std::string_view value) {
  Prefs::SetString(key, value);
}

std::optional<std::vector<std::string>> PlayerPrefsStorage::GetStringList(std::string_view key) const {
  // An absent key or a text that is not a JSON array gives no list, which callers can tell from an
  // empty one.
  if (!HasKey(key)) return std::nullopt;
  const std::optional<Json> json = Json::TryParse(Prefs::GetString(key, "[]"));
  if (!json || !json->IsArray()) return std::nullopt;
  std::vector<std::string> list;
  for (const Json& item : json->Items()) {
    // Items of other types are dropped: ["a", 1, "b"] gives "a" and "b".
    if (item.IsString()) list.push_back(item.As<std::string>());
  }
  return list;
}
void PlayerPrefsStorage::SetStringList(std::string_view key, const std::vector<std::string>& list) {
  Prefs::SetString(key, Json(list).Dump());
}

void PlayerPrefsStorage::DeleteKey(std::string_view key) {
  // Removes the held object too, or the next save would write the key again.
  StorageBase::DeleteKey(key);
  Prefs::DeleteKey(key);
}

void PlayerPrefsStorage::Clear() {
  StorageBase::Clear();
  Prefs::DeleteAll();
}

void PlayerPrefsStorage::Load(bool) {
  // Comes before the event, so that listeners already find the converted objects.
  UnboxObjects();
  Loaded().Invoke();
}

void PlayerPrefsStorage::Save(bool) {
  // Listeners go first, so that objects they set now are still part of this save.
  Saving().Invoke();
  WriteObjects();
  Prefs::Save();
}

}  // namespace toepoke
