/*
 * Answers reads and writes of preferences from a map in memory, and copies that map to disk when
 * asked. The static functions all go to one `Store`. There `_hasChanges` says that the map may
 * hold something not yet handed over for saving, and `_wantsFlush` that a write was asked for.
 * `AdvanceFlush` acts on both with at most one background save at a time, while `FlushAndWait`
 * saves on the calling thread.
 */
#include "engine/platform/prefs.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs_file.h"

namespace toepoke {
namespace {

constexpr double kRetrySeconds = 1;

/// The values, and the one flush that may be under way.
class Store : public Object {
 public:
  Store() {
    Engine& engine = Engine::Current();
    // Without a folder `_file` stays empty and no flush is hooked up, so `AdvanceFlush` may rely
    // on there being a file.
    if (engine.settings().dataFolder.empty()) return;

    Disk::RemoveAbandonedDrafts(engine.settings().dataFolder);
    _file.emplace(engine.settings().dataFolder, _disk);
    PrefsFile::Loaded loaded = _file->Load();
    _values = std::move(loaded.values);
    if (!loaded.warning.empty()) {
      Log::Warning("{}", loaded.warning);
      _hasChanges = _wantsFlush = true;
    }
    engine.saving.Add(this, [this] { FlushAndWait(); });
    OnPhase(Phase::Cleanup).Add(this, &Store::AdvanceFlush);
  }
  ~Store() override { FlushAndWait(); }

  const PrefValue* Find(std::string_view key) const {
    onRead.Invoke(key);
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
  }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    // `get_if` gives null for a null pointer too, so a missing key and one of another type, such
    // as an int read as a float, both end in the fallback.
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
  }

  void Set(std::string_view key, PrefValue value) {
    const auto found = _values.find(key);
    // Variants are equal only when they hold the same type, so int 1 over float 1 is a change.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _hasChanges = true;
  }

  void Delete(std::string_view key) { _hasChanges |= _values.erase(std::string(key)) > 0; }

  void DeleteAll() {
    _values.clear();
    _hasChanges = true;
  }

  void RequestFlush() { _wantsFlush = true; }

  bool FlushAndWait() {
    // A running save must end first, for both use the same file object. If it failed,
    // `NoteOutcome` sets `_hasChanges` again and the next line tries at once.
    if (_flush.valid()) NoteOutcome(_flush.get());
    if (_file && std::exchange(_hasChanges, false)) NoteOutcome(_file->Save(_values));
    return !_isFailing;
  }

  Event<std::string_view> onRead;

 private:
  /// At the end of each frame, so that all the requests of one frame make one write.
  void AdvanceFlush() {
    if (_flush.valid()) {
      if (_flush.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      NoteOutcome(_flush.get());
    }
    if (!_wantsFlush) return;
    // With frames of 0.25 s the one second runs out in the fourth frame, counting the one that
    // noted the failure.
    if (_isFailing && (_secondsToRetry -= Time::unscaledDeltaTime()) > 0) return;

    _wantsFlush = false;
    if (!std::exchange(_hasChanges, false)) return;
    // The thread gets a copy of the values, so `Set` can go on changing the map. `_file` outlives
    // the thread because the destructor waits for it.
    _flush =
        std::async(std::launch::async, [file = &*_file, values = _values] { return file->Save(values); });
  }

  void NoteOutcome(bool saved) {
    if (!saved && !_isFailing) Log::Warning("Could not write prefs.json; will try again");
    _isFailing = !saved;
    if (saved) return;
    _hasChanges = _wantsFlush = true;
    _secondsToRetry = kRetrySeconds;
  }

  Disk _disk;
  std::optional<PrefsFile> _file;
  PrefValues _values;
  std::future<bool> _flush;
  bool _hasChanges = false;
  bool _wantsFlush = false;
  bool _isFailing = false;
  double _secondsToRetry = 0;
};

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Module<Store>().Get(key, fallback); }

float Prefs::GetFloat(std::string_view key, float fallback) { return Module<Store>().Get(key, fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Module<Store>().Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Module<Store>().Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  // `clamp` would let NaN through, so that is asked first.
  Module<Store>().Set(key, std::isnan(value) ? 0.f : std::clamp(value, -kLargest, kLargest));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Module<Store>().Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) { return Module<Store>().Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) { Module<Store>().Delete(key); }

void Prefs::DeleteAll() { Module<Store>().DeleteAll(); }

void Prefs::Save() { Module<Store>().RequestFlush(); }

bool Prefs::SaveAndWait() { return Module<Store>().FlushAndWait(); }

Event<std::string_view>& Prefs::OnRead() { return Module<Store>().onRead; }

}  // namespace toepoke
