#pragma once

#include <string_view>

#include "engine/platform/prefs.h"

/// The managers' counters and flags in the key-value store. Reading a missing key stores 0 under it.
namespace toepoke::ExtensionMethods {

inline void SetIntValue(std::string_view key, int value) { Prefs::SetInt(key, value); }

inline int GetIntValue(std::string_view key) {
  if (!Prefs::HasKey(key)) SetIntValue(key, 0);
  return Prefs::GetInt(key);
}

inline void SetBoolValue(std::string_view key, bool value) { SetIntValue(key, value ? 1 : 0); }

/// Only a stored 1 is true.
inline bool GetBoolValue(std::string_view key) { return GetIntValue(key) == 1; }

}  // namespace toepoke::ExtensionMethods
