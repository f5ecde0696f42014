#pragma once

#include <map>

#include "framework/storage/storage.h"

namespace toepoke {

/// What every store shares: dates, the events, and the objects held in memory.
class StorageBase : public Object, public IStorageService {
 public:
  /// Lists the keys that hold objects.
  static constexpr char ObjectsKey[] = "__objects";

  /// An object as it is stored.
  struct ObjectEntry {
    std::string type;
    std::string json;
    FIELDS(type, json);
  };

  BetterEvent<>& Saving() override { return _savingEvent; }
  BetterEvent<>& Loaded() override { return _loadedEvent; }

  DateTime GetDate(std::string_view key) const override;
  void SetDate(std::string_view key, DateTime date) override { SetLong(key, date.ticks); }
  void SetStoredObject(std::string_view key, StoredObject object) override;
  const std::any* FindObject(std::string_view key) const override;

  void DeleteKey(std::string_view key) override;
  void Clear() override { _objects.clear(); }
  void SaveImmiediate() override { Save(true); }
  void Save() override { Save(false); }

 protected:
  virtual void Save(bool immiediate) = 0;

  /// An object that cannot be boxed leaves what its key held before.
  void WriteObjects();
  /// Turns each held text that is the boxed form of a known type back into its object.
  void UnboxObjects();

 private:
  static std::string BoxObject(const StoredObject& object);
  std::optional<StoredObject> UnboxObject(const std::string& text) const;

  std::map<std::string, StoredObject, std::less<>> _objects;
  std::map<std::string, StoredObject> _knownTypes;
  BetterEvent<> _savingEvent;
  BetterEvent<> _loadedEvent;
};

/// Writes straight through to the engine's key-value store.
class PlayerPrefsStorage : public StorageBase {
 public:
  PlayerPrefsStorage() { PlayerPrefsStorage::Load(/*isCloudSync=*/false); }

  void SetDontSync(std::string_view) override {}
  bool HasKey(std::string_view key) const override;

  bool GetBool(std::string_view key, bool defaultValue = false) const override;
  void SetBool(std::string_view key, bool value) override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const override;
  void SetLong(std::string_view key, std::int64_t value) override;
  float GetFloat(std::string_view key, float defaultValue = 0) const override;
  void SetFloat(std::string_view key, float value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetString(std::string_view key, std::string_view value) override;
  std::optional<std::vector<std::string>> GetStringList(std::string_view key) const override;
  void SetStringList(std::string_view key, const std::vector<std::string>& list) override;

  void DeleteKey(std::string_view key) override;
  void Clear() override;
  void Load(bool isCloudSync) override;
  using StorageBase::Save;

 private:
  void Save(bool immiediate) override;
};

}  // namespace toepoke
