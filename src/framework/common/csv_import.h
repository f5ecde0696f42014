#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ascii.h"

// Settings for importing spreadsheets into configuration assets. The running game reads none of them.
namespace toepoke {

struct CsvImporterSettings {
  enum class TargetType { One, Many, CreateAssets };
  enum class ConfigPropertyType {
    VerticalList,
    HorizontalList,
    VerticalProperty,
    HorizontalProperty,
    HorizontalPropertyToAsset,
    CreateObjectsListFromHorizontalList,
    CreateAssetsFromHorizontalList,
  };
  struct Entry {
    std::string xlsFileName;
    std::string sheetName;
    ConfigPropertyType propertyType{};
    std::string propertyName;
    std::string propertyRelative;
    bool ignoreMissingProperties = false;

    /// Whether the file is this entry's export, in whatever folder.
    bool IsMatch(std::string_view filePath) const {
      return SubstringAfterLastIndexOf(filePath, "/") == "export_" + xlsFileName + ".csv";
    }
  };

  TargetType targetType{};
  std::shared_ptr<void> target;
  std::string targetsPath;
  std::string idColumnName;
  std::string scriptableObjectType;
  std::string createdAssetsName;
  std::vector<Entry> entries;
};

/// Turns the text of a cell into the asset that it names.
class ReferenceDeserializationStrategy {
 public:
  virtual ~ReferenceDeserializationStrategy() = default;
  virtual std::shared_ptr<void> GetReference(std::string_view type, std::string_view serialized) const = 0;
};

namespace CSV {

struct ReferenceDeserializer {
  struct TypeStrategy {
    std::string typeName;
    std::shared_ptr<ReferenceDeserializationStrategy> strategy;
  };
  std::shared_ptr<ReferenceDeserializationStrategy> defaultStrategy;
  std::vector<TypeStrategy> typeStrategies;

  /// Null when no strategy serves the type.
  std::shared_ptr<void> GetReference(std::string_view propertyType, std::string_view serialized) const {
    const auto found = std::ranges::find(typeStrategies, propertyType, &TypeStrategy::typeName);
    const auto& strategy = found == typeStrategies.end() ? defaultStrategy : found->strategy;
    return strategy ? strategy->GetReference(propertyType, serialized) : nullptr;
  }
};

}  // namespace CSV
}  // namespace toepoke
