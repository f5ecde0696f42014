#pragma once

#include <array>
#include <cstddef>

namespace toepoke {

enum class ResourceType { Coin, Key, Gem, Chest, Star, SkipIt, Diorama };

inline constexpr std::array kResourceTypes = {
    ResourceType::Coin, ResourceType::Key,    ResourceType::Gem,     ResourceType::Chest,
    ResourceType::Star, ResourceType::SkipIt, ResourceType::Diorama,
};

/// The worth of a pickup, a prize or a price.
struct Resource {
  ResourceType resourceType = ResourceType::Coin;
  int amount = 0;

  bool operator==(const Resource&) const = default;
};

/// An amount of every kind of resource, each 0 until it is written.
class ResourceAmounts {
 public:
  int& operator[](ResourceType type) { return _amounts.at(static_cast<std::size_t>(type)); }
  int operator[](ResourceType type) const { return _amounts.at(static_cast<std::size_t>(type)); }
  bool operator==(const ResourceAmounts&) const = default;

 private:
  std::array<int, kResourceTypes.size()> _amounts{};
};

/// What the game-over screen offers. Remote settings name these by number, so the gap stays.
enum class OfferType { None, Present, Shop = 3, ChestRoom, DefenderShop, PiggyBank, SkinsOffer };

/// Who wears a skin.
enum class SkinTarget { Ball, Defender };

/// The rarity or source of a skin.
enum class SkinType { Common, Chest, Epic, Achievement, NewSkinS4, NewSkinS5 };

}  // namespace toepoke
