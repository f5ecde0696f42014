#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/platform/date_time.h"
#include "framework/events/better_event.h"

namespace toepoke {

/// A value of any type that a field table can hold, which knows how to become JSON and come back.
struct StoredObject {
  template <typename T>
  static StoredObject Of(T value) {
    return {std::move(value), TypeName(typeid(T)),
            [](const std::any& held) { return ToJson(std::any_cast<const T&>(held)); },
            [](const Json& json) { return std::any(FromJson<T>(json)); }};
  }

  std::any value;
  std::string type;
  Json (*toJson)(const std::any&) = nullptr;
  std::any (*fromJson)(const Json&) = nullptr;
};

/// The player's progress. A value is seen by every reader as soon as it is set, and survives a crash once it
/// has been saved. Systems ask for a save with the meta context's `flagSaveRequest`.
class IStorageService {
 public:
  virtual ~IStorageService() = default;

  /// Raised at the start of every save.
  virtual BetterEvent<>& Saving() = 0;
  /// Raised at the end of every load.
  virtual BetterEvent<>& Loaded() = 0;

  /// Keeps the key off the player's other devices, in a store that has any.
  virtual void SetDontSync(std::string_view key) = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  /// A missing key reads false, whatever the default.
  virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
  virtual void SetBool(std::string_view key, bool value) = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const = 0;
  virtual void SetLong(std::string_view key, std::int64_t value) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  /// Nothing when the key is missing or its text is no list.
  virtual std::optional<std::vector<std::string>> GetStringList(std::string_view key) const = 0;
  virtual void SetStringList(std::string_view key, const std::vector<std::string>& list) = 0;
  /// Tick 0 when the key is missing or holds no date.
  virtual DateTime GetDate(std::string_view key) const = 0;
  virtual void SetDate(std::string_view key, DateTime date) = 0;

  /// Objects stay in memory and are written at each save. They are not read back at the next start.
  virtual void SetStoredObject(std::string_view key, StoredObject object) = 0;
  virtual const std::any* FindObject(std::string_view key) const = 0;

  template <typename T>
  void SetObject(std::string_view key, T value) {
    SetStoredObject(key, StoredObject::Of(std::move(value)));
  }

  /// Converts between numbers, and between numbers and text. Whatever else is held gives the default.
  template <typename T>
  T GetObject(std::string_view key, T defaultValue = {}) const {
    const std::any* held = FindObject(key);
    if (const T* exact = std::any_cast<T>(held)) return *exact;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      if (held) Convert(*held, defaultValue);
    }
    return defaultValue;
  }

  /// The held object itself, null if it is no `T`, or the default if the key holds no object.
  template <typename T>
  const T* GetClassObject(std::string_view key, const T* defaultValue = nullptr) const {
    const std::any* held = FindObject(key);
    return held ? std::any_cast<T>(held) : defaultValue;
  }

  virtual void DeleteKey(std::string_view key) = 0;
  /// Forgets every key, also those that other code wrote.
  virtual void Clear() = 0;

  virtual void SaveImmiediate() = 0;
  virtual void Save() = 0;
  virtual void Load(bool isCloudSync) = 0;

 private:
  static void Convert(const std::any& held, bool& out);
  static void Convert(const std::any& held, int& out);
  static void Convert(const std::any& held, std::int64_t& out);
  static void Convert(const std::any& held, float& out);
  static void Convert(const std::any& held, double& out);
  static void Convert(const std::any& held, std::string& out);
};

}  // namespace toepoke
