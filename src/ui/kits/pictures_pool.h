#pragma once

#include <string>
#include <vector>

#include "engine/ui/picture.h"
#include "framework/common/singletons.h"

namespace toepoke {

/// Fake profile pictures, handed out without repeats as far as the pool allows.
class PicturesPool {
 public:
  std::vector<ui::Picture> _pictures;
  ui::Picture _pictureAnonym;
  /// The indices handed out since the last `ClearPick`, repeats included.
  std::vector<int> picked;
  /// The attempts that the last draw used.
  int tries = 0;

  /// The anonymous picture once every picture has been handed out, or when there are none.
  ui::Picture GetRandomPicture();
  const ui::Picture& GetAnonymPicture() const { return _pictureAnonym; }
  void ClearPick();
};

/// Pseudonyms for made-up players.
class PseudoPool {
 public:
  std::string name = "PseudoPool";
  std::vector<std::string> _strings;

  /// One longer than `min` and, unless `max` is -1, shorter than `max`; empty when there is none.
  std::string GetRandomString(int min, int max) const;
};

/// Draws pseudonyms from pools. The first of the scene is the instance; later ones remove themselves.
class RandomizePseudo : public Manager<RandomizePseudo> {
 public:
  /// Empty for a missing or empty pool, or a count below 1. Without duplicates a pool that is too small
  /// warns and repeats names.
  static std::vector<std::string> GetRandomPseudos(const PseudoPool* pool, int count, bool allowDuplicates);
  /// From several pools at once, each name between the lengths, -1 meaning no upper bound.
  static std::vector<std::string> GetRandomPseudos(const std::vector<const PseudoPool*>& pools, int count,
                                                   int minCharacterCount, int maxCharacterCount,
                                                   bool allowDuplicates);
  static std::string GetRandomPseudo(const PseudoPool* pool, int minCharacterCount, int maxCharacterCount);
};

}  // namespace toepoke
