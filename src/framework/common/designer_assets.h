#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/container.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace toepoke {

struct SpriteDictionary {
  struct Entry {
    std::string id;
    Sprite sprite;
  };
  std::vector<Entry> list;

  /// The first with that id, or an empty sprite.
  Sprite GetById(std::string_view id) const {
    const auto found = std::ranges::find(list, id, &Entry::id);
    return found == list.end() ? Sprite() : found->sprite;
  }
};

struct SpriteDictionaryInstaller {
  std::shared_ptr<SpriteDictionary> dictionary;

  void InstallBindings(di::Container& container) const { container.BindShared(dictionary); }
};

/// A tag: items of one type share the instance.
struct ItemType {};

class Item {
 public:
  std::shared_ptr<ItemType> type;

  virtual ~Item() = default;
  virtual void Grant() = 0;
};

class BundleItem : public Item {
 public:
  std::vector<std::shared_ptr<Item>> items;

  void Grant() override {
    for (const auto& item : items) item->Grant();
  }
};

namespace ShaderParams {
inline constexpr int desaturate = PropertyToId("_Desaturate");
inline constexpr int alpha = PropertyToId("_Alpha");
inline constexpr int mainTexture = PropertyToId("_MainTex");
inline constexpr int color = PropertyToId("_Color");
inline constexpr int rampTexture = PropertyToId("_Ramp");
inline constexpr int rimTexture = PropertyToId("_RimRamp");
}  // namespace ShaderParams

/// Tells an editor which kind of resource a field refers to.
struct ResourceAttribute {
  const std::type_info* type = nullptr;
};

}  // namespace toepoke
