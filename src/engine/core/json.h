#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace toepoke {

/// Its message names the file and the field: "levels/a.json: objects[2].size: expected a number".
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value that remembers where it came from. Copies are cheap and independent, and members keep their
/// order. Looking up what is not there gives a null; reading a value as the wrong type throws `JsonError`.
///
///     Json level = ReadJsonAsset("levels/a.json");
///     float width = level.Get("width", 20.f);
///     for (const Json& object : level["objects"].Items()) Place(object.Get<Vec3>("at"));
///     std::string text = Json::Object().Set("stage", 3).Dump();
class Json {
 public:
  /// Null.
  Json() = default;
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(const std::string& value);
  Json(glm::vec2 value);
  Json(glm::vec3 value);
  template <typename T>
  Json(const std::vector<T>& values) : Json(Array()) {
    for (const auto& value : values) Add(value);
  }

  static Json Object();
  static Json Array();
  /// "#rrggbb", or "#rrggbbaa" unless opaque.
  static Json FromColor(glm::vec4 color);

  /// `source` names the text in errors. Comments are allowed.
  static Json Parse(std::string_view text, std::string_view source = "JSON");
  /// Nothing when the text is malformed.
  static std::optional<Json> TryParse(std::string_view text, std::string_view source = "JSON");

  /// True for a missing value too.
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  /// A number written without a fraction or an exponent.
  bool IsInteger() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// Whether this is an object with such a member, other than null.
  bool Has(std::string_view key) const;
  /// Of an array or an object; 0 for anything else.
  int size() const;
  Json operator[](std::string_view key) const;
  Json operator[](int index) const;
  /// The elements of an array; none for null.
  std::vector<Json> Items() const;
  /// The members of an object; none for null.
  std::vector<std::pair<std::string, Json>> Members() const;

  /// `T` is bool, int, int64_t, float, double, std::string, Vec2 ([x, y]), Vec3 ([x, y, z]), Color
  /// ("#rrggbb" or "#rrggbbaa"), Json, or a std::vector of these.
  template <typename T>
  T As() const {
    T value{};
    ReadInto(value);
    return value;
  }
  /// A member that must be there.
  template <typename T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }
  /// A member that may be left out. One of the wrong type still throws.
  template <typename T>
  T Get(std::string_view key, T fallback) const {
    Read(key, fallback);
    return fallback;
  }
  std::string Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, fallback);
  }
  /// Overwrites `field` if the member is there, and says whether it was.
  template <typename T>
  bool Read(std::string_view key, T& field) const {
    const Json member = (*this)[key];
    if (member.IsNull()) return false;
    field = member.As<T>();
    return true;
  }
  /// The position of this string among `names`.
  int OneOf(const std::vector<std::string_view>& names) const;

  /// Throws if the object has any other member, which catches misspelt fields.
  void AllowOnly(const std::vector<std::string_view>& keys) const;
  /// Throws a `JsonError` about this value.
  [[noreturn]] void Fail(std::string_view problem) const;
  /// The file and the field, as errors name them.
  std::string where() const;

  /// A null becomes an object.
  Json& Set(std::string_view key, const Json& value);
  /// A null becomes an array.
  Json& Add(const Json& value);
  void Remove(std::string_view key);

  /// On one line, without spaces.
  std::string Dump() const;
  /// A member or element to a line, indented by `indent` spaces a level.
  std::string Dump(int indent) const;

  bool operator==(const Json& other) const;

 private:
  using Value = nlohmann::ordered_json;

  static Json Holding(Value value);
  const Value& value() const;
  Value& Edit();
  Json Child(const Value* child, std::string path) const;
  [[noreturn]] void Expected(std::string_view what) const;

  void ReadInto(bool& out) const;
  void ReadInto(int& out) const;
  void ReadInto(std::int64_t& out) const;
  void ReadInto(float& out) const;
  void ReadInto(double& out) const;
  void ReadInto(std::string& out) const;
  void ReadInto(glm::vec2& out) const;
  void ReadInto(glm::vec3& out) const;
  void ReadInto(glm::vec4& out) const;
  void ReadInto(Json& out) const { out = *this; }
  template <typename T>
  void ReadInto(std::vector<T>& out) const {
    if (!IsArray()) Expected("a list");
    for (const Json& item : Items()) out.push_back(item.As<T>());
  }

  std::shared_ptr<const Value> _value;  // may point into a larger document, which it keeps alive
  std::shared_ptr<const std::string> _source;
  std::string _path;
};

}  // namespace toepoke
