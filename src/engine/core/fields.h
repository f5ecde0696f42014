#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"

/// Lists the public fields of a class that designers may set, in declaration order. A string after a field is
/// its tooltip. It costs nothing to compile where the table is not used.
///
///     struct BallTuning {
///       float bounce = 0.6f;
///       std::vector<Vec3> spots;
///       FIELDS(bounce, "Share of the speed that a bounce keeps", spots);
///     };
///     std::shared_ptr<BallTuning> tuning = LoadConfig<BallTuning>("ball");  // assets/config/ball.json
///
/// A field may be of any type that `Json::As` reads, an enumeration, a class with its own `FIELDS`, a class
/// with `static T FromJson(const Json&)` and `Json ToJson() const`, or a vector, optional or shared pointer
/// of these. A leading underscore is no part of a field's name. A derived class lists inherited fields too.
#define FIELDS(...)                          \
  template <typename Table>                  \
  void ListFields(Table& fieldTable) {       \
    fieldTable(#__VA_ARGS__, ##__VA_ARGS__); \
  }                                          \
  using HasFieldTable = void

namespace toepoke {

template <typename T>
concept Record = requires {
  typename T::HasFieldTable;
};

struct Field;

/// How to read, write and edit the values of one type, given their address.
struct FieldType {
  enum class Kind { Bool, Int, Float, String, Vec2, Vec3, Color, Enum, Record, Other };

  Kind kind;
  /// Throws `JsonError` and leaves the value as it was when the JSON does not fit.
  void (*read)(const Json& json, void* value);
  Json (*write)(const void* value);
  /// The fields of a record; none for any other kind.
  std::vector<Field> (*fields)(void* value);
  /// The names of an enumeration's values, in declaration order; none for any other kind.
  std::vector<std::string> (*names)();
};

/// One row of a field table, tied to one object and valid for as long as that lives.
struct Field {
  std::string_view name;
  std::string_view tooltip;
  const FieldType* type = nullptr;
  void* value = nullptr;
};

/// Is told of each unknown name and each value that does not fit, while the rest is still read.
using FieldProblemHandler = std::function<void(const JsonError&)>;

/// Overwrites the fields that `json` names and keeps the others. Without a handler, the first problem throws.
void ReadFields(const Json& json, const std::vector<Field>& fields,
                const FieldProblemHandler& onProblem = {});
Json WriteFields(const std::vector<Field>& fields);

namespace detail {

template <typename T>
struct FieldTypeOf;

/// Receives the arguments of `FIELDS`.
class FieldTable {
 public:
  template <typename... Entries>
  void operator()(std::string_view spelling, Entries&... entries) {
    _spelling = spelling;
    (Add(entries), ...);
  }

  std::vector<Field> fields;

 private:
  template <typename T>
  void Add(T& value) {
    AddField(FieldTypeOf<T>::kType, &value);
  }
  template <std::size_t N>
  void Add(const char (&tooltip)[N]) {
    fields.back().tooltip = tooltip;
  }
  void AddField(const FieldType& type, void* value);

  std::string_view _spelling;  // of the arguments not yet added
};

}  // namespace detail

template <Record T>
std::vector<Field> FieldsOf(T& object) {
  detail::FieldTable table;
  object.ListFields(table);
  return std::move(table.fields);
}

template <Record T>
void ReadFields(const Json& json, T& object, const FieldProblemHandler& onProblem = {}) {
  ReadFields(json, FieldsOf(object), onProblem);
}

/// Reads any type that a field may have. What the JSON leaves out of a record keeps its default.
template <typename T>
T FromJson(const Json& json) {
  T value{};
  detail::FieldTypeOf<T>::kType.read(json, &value);
  return value;
}

template <typename T>
Json ToJson(const T& value) {
  return detail::FieldTypeOf<T>::kType.write(&value);
}

namespace detail {

template <typename T, template <typename...> typename Family>
constexpr bool kIsA = false;
template <template <typename...> typename Family, typename... Arguments>
constexpr bool kIsA<Family<Arguments...>, Family> = true;

template <typename T>
struct FieldTypeOf {
  using Kind = FieldType::Kind;

  static void Read(const Json& json, void* address) {
    T& value = *static_cast<T*>(address);
    if constexpr (requires { T::FromJson(json); }) {
      value = T::FromJson(json);
    } else if constexpr (Record<T>) {
      T changed = value;
      ReadFields(json, changed);
      value = std::move(changed);
    } else if constexpr (std::is_enum_v<T>) {
      value = ReadEnum(json);
    } else if constexpr (kIsA<T, std::vector>) {
      T items;
      for (const Json& item : json.As<std::vector<Json>>())
        items.push_back(FromJson<typename T::value_type>(item));
      value = std::move(items);
    } else if constexpr (kIsA<T, std::optional>) {
      value = json.IsNull() ? T() : T(FromJson<typename T::value_type>(json));
    } else if constexpr (kIsA<T, std::shared_ptr>) {
      using Target = std::remove_const_t<typename T::element_type>;
      value = json.IsNull() ? nullptr : std::make_shared<Target>(FromJson<Target>(json));
    } else {
      value = json.As<T>();
    }
  }

  /// By name or by number.
  static T ReadEnum(const Json& json) {
    const std::vector<T> values = EnumValues<T>();
    std::vector<std::string> names;
    for (T value : values) {
      if (json.IsInteger() && json.As<int>() == static_cast<int>(value)) return value;
      names.push_back(EnumName(value));
    }
    return values[json.OneOf(std::vector<std::string_view>(names.begin(), names.end()))];
  }

  static Json Write(const void* address) {
    const T& value = *static_cast<const T*>(address);
    if constexpr (requires { value.ToJson(); }) {
      return value.ToJson();
    } else if constexpr (Record<T>) {
      return WriteFields(FieldsOf(const_cast<T&>(value)));
    } else if constexpr (std::is_enum_v<T>) {
      return EnumName(value);
    } else if constexpr (kIsA<T, std::vector>) {
      Json items = Json::Array();
      for (const auto& item : value) items.Add(ToJson(item));
      return items;
    } else if constexpr (kIsA<T, std::optional> || kIsA<T, std::shared_ptr>) {
      return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
      return Json::FromColor(value);
    } else {
      return value;
    }
  }

  static std::vector<Field> Fields([[maybe_unused]] void* address) {
    if constexpr (Record<T>) return FieldsOf(*static_cast<T*>(address));
    return {};
  }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    if constexpr (std::is_enum_v<T>) {
      for (T value : EnumValues<T>()) names.push_back(EnumName(value));
    }
    return names;
  }

  static constexpr Kind kKind = std::is_same_v<T, bool>          ? Kind::Bool
                                : std::is_same_v<T, int>         ? Kind::Int
                                : std::is_same_v<T, float>       ? Kind::Float
                                : std::is_same_v<T, std::string> ? Kind::String
                                : std::is_same_v<T, glm::vec2>   ? Kind::Vec2
                                : std::is_same_v<T, glm::vec3>   ? Kind::Vec3
                                : std::is_same_v<T, glm::vec4>   ? Kind::Color
                                : std::is_enum_v<T>              ? Kind::Enum
                                : Record<T>                      ? Kind::Record
                                                                 : Kind::Other;
  static constexpr FieldType kType = {kKind, Read, Write, Fields, Names};
};

std::shared_ptr<void> LoadConfig(std::string_view name, const std::type_info& type,
                                 std::shared_ptr<void> (*make)(const Json&));

}  // namespace detail

/// The designers' file `assets/config/<name>.json`, read once a run and shared by all who ask. A missing
/// file, an unknown field or a value that does not fit throws an error naming the file and the field.
template <Record T>
std::shared_ptr<T> LoadConfig(std::string_view name) {
  return std::static_pointer_cast<T>(
      detail::LoadConfig(name, typeid(T), [](const Json& json) -> std::shared_ptr<void> {
        auto config = std::make_shared<T>();
        ReadFields(json, *config);
        return config;
      }));
}

}  // namespace toepoke
