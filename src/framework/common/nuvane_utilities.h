#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Shorthands for screens that show one value in several places.
namespace toepoke::NuvaneUtilities {

inline bool IsInRangeOfFour(float val, float rangeVal) { return val > rangeVal - 4 && val < rangeVal + 4; }

template <class Label>
void SetTextInArray(const std::vector<Ref<Label>>& texts, const std::string& text) {
  for (const Ref<Label>& label : texts) label->text(text);
}

template <class Image>
void FillAmountInArray(const std::vector<Ref<Image>>& images, float amount) {
  for (const Ref<Image>& image : images) image->fillAmount = amount;
}

inline void ChangeObjectActive(Ref<GameObject> object, bool on) {
  if (object) object->SetActive(on);
}

/// Skips the entries that are empty or are not scene objects.
template <class T>
void TurnOnObjects(const std::vector<Ref<T>>& items, bool on) {
  for (const Ref<Object> item : items) ChangeObjectActive(item.As<GameObject>(), on);
}

/// Each entry has a `reward`, a `value` and a `rewardParam`.
template <class Rewards>
void GiveRewardsFromList(const Rewards& rewards) {
  for (const auto& entry : rewards) entry.reward->GiveReward(entry.value, entry.rewardParam);
}

inline Ref<GameObject> InstantiateInParentGeneric(const Template& recipe, Transform& parent,
                                                  bool setAsLastSibling) {
  const Ref<GameObject> object = Instantiate(recipe, parent);
  if (object && setAsLastSibling) object->transform().SetAsLastSibling();
  return object;
}

/// Returns the new object, or its component of type `T`.
template <class T = GameObject>
Ref<T> InstantiateInParent(const Template& recipe, Transform& parent, bool setAsLastSibling) {
  const Ref<GameObject> object = InstantiateInParentGeneric(recipe, parent, setAsLastSibling);
  if constexpr (std::is_same_v<T, GameObject>) {
    return object;
  } else {
    return object->GetComponent<T>();
  }
}

}  // namespace toepoke::NuvaneUtilities
