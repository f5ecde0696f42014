/*
 * Prepares and drives the whole game for a test. Assets are both overridden at once and
 * remembered, so that a restart can set them again.
 */
#include "support/play_test.h"

#include <iostream>
#include <sstream>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "playtest/script.h"

namespace toepoke {

void PlayTest::SetRemoteConfig(std::string_view json) {
  ASSERT_TRUE(WriteDataFile("remote_config.json", json));
}

void PlayTest::SetAsset(const std::string& path, const std::string& contents) {
  _assets[path] = contents;
  OverrideAsset(path, contents);
}

void PlayTest::Restart() {
  Relaunch();
  // The overrides go in after the relaunch and before the boot, so the game starts on the test's
  // assets.
  for (const auto& [path, contents] : _assets) OverrideAsset(path, contents);
  Boot();
}

void PlayTest::Play(const std::string& script) {
  std::istringstream lines(script);
  RunScript(*this, lines, std::cout);
}

void PlayTest::TapWhenShown(std::string_view name) {
  // It may still be sliding or growing into place, so it has to be there for a moment.
  RunUntil([&] { return CanTap(name); });
  RunSeconds(0.5);
  Tap(name);
}

// Only the direct fields of each item change: {"A": {"isEnabled": false, "n": 2}} becomes {"A":
// {"isEnabled": true, "n": 2}}.
Json WithEverySwitchOn(Json items) {
  for (const auto& [item, fields] : items.Members()) {
    Json on = fields;
    for (const auto& [field, value] : fields.Members()) {
      if (value.IsBool()) on.Set(field, true);
    }
    items.Set(item, on);
  }
  return items;
}

}  // namespace toepoke
