#pragma once

#include <string_view>

// Notes on a field for the designers' tools. The game itself reads none of them.
namespace toepoke {

/// The field names a scene.
struct SceneAttribute {};
struct CustomLabelAttribute {
  std::string_view Name;
};
struct CustomLabelAndValueAttribute {
  std::string_view Name;
  int Separator = 0;
};
struct ExplanationTextAttribute {
  std::string_view Text;
};
struct LargeHeaderAttribute {
  std::string_view header;
  std::string_view subHeader;
};
struct SubHeaderAttribute {
  std::string_view header;
};
struct WarningMessageAttribute {
  std::string_view message;
};
struct ReadOnlyAttribute {};
struct SeparatorAttribute {};
struct SpacerAttribute {};
struct MediumSpacerAttribute : SpacerAttribute {};

}  // namespace toepoke
