/*
 * Parses JSON text into an ordered document and hands it out through light handles that know their
 * source and path. `DocumentBuilder` assembles the tree from the parser's events, and `Holding`
 * puts it under shared ownership. Looking up a member or element goes through `Child`, which
 * points into the same document and extends the path. `Edit` copies a value before changing it
 * whenever another handle shares the document. Typed reads go through the `ReadInto` overloads,
 * whose complaints pass from `Expected` to `Fail` and come out as a `JsonError`.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace toepoke {
namespace {

// Copying and printing recurse, so text from outside must not nest without bound.
constexpr int kDeepestNesting = 100;

/// The double with the float's shortest decimal form, so that 0.1f is written as 0.1.
double Widen(float value) {
  // A plain cast would keep the float's error: 0.1f would come out as 0.10000000149011612.
  const std::string text = fmt::format("{}", value);
  double wide = value;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

/// Drops the library's "[json.exception...] " prefix.
std::string_view Reason(const std::exception& error) {
  const std::string_view text = error.what();
  const size_t end = text.find("] ");
  return end == std::string_view::npos ? text : text.substr(end + 2);
}

/// Builds a document from the parser's events. A repeated key keeps its first place and its last value; past
/// a few members, keys are found through a hash, so that a large object takes time in proportion to its size.
/// A quiet builder stops at a fault and keeps its reason instead of throwing it: a missing or empty file is
/// common, and each throw maps the program's unwinding tables.
class DocumentBuilder {
 public:
  using Value = nlohmann::ordered_json;

  DocumentBuilder(std::string_view source, bool quiet) : _source(source), _quiet(quiet) {}

  // Each event returns whether parsing should go on; false makes the parser stop.
  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Value::number_integer_t value) { return Put(value); }
  bool number_unsigned(Value::number_unsigned_t value) { return Put(value); }
  bool number_float(Value::number_float_t value, const Value::string_t&) { return Put(value); }
  bool string(Value::string_t& value) { return Put(std::move(value)); }
  bool binary(Value::binary_t& value) { return Put(Value::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Value::object()); }
  bool start_array(std::size_t) { return Open(Value::array()); }
  bool key(Value::string_t& key) {
    _open.back().key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    return Fail(fmt::format("{}: {:.200}", _source, Reason(error)));
  }

  Value Take() { return std::move(_root); }
  /// Why a quiet builder stopped; empty while it has not.
  const std::string& fault() const { return _fault; }

 private:
  static constexpr size_t kMembersToScan = 16;

  struct Container {
    Value value;
    // The last key read, held until its value is complete, which for a nested container may be
    // many events later.
    std::string key;
    std::unordered_map<std::string, size_t> positions;  // filled once the object outgrows a scan
  };

  bool Open(Value empty) {
    if (std::ssize(_open) >= kDeepestNesting) return Fail(fmt::format("{}: nested too deeply", _source));
    _open.push_back({std::move(empty), {}, {}});
    return true;
  }

  bool Close() {
    Value done = std::move(_open.back().value);
    // The container must leave the stack before `Put` runs, because `Put` attaches to whatever is
    // on top.
    _open.pop_back();
    return Put(std::move(done));
  }

  bool Put(Value value) {
    if (_open.empty()) {
      _root = std::move(value);
      return true;
    }
    Container& parent = _open.back();
    if (parent.value.is_array()) {
      parent.value.get_ref<Value::array_t&>().push_back(std::move(value));
      return true;
    }
    auto& members = parent.value.get_ref<Value::object_t&>();
    const auto existing = Find(parent);
    if (existing == members.end()) {
      // The index entry goes in first: it copies the key, which the next line moves away, and the
      // size before the append is the new member's position. `emplace_back` appends without
      // searching for the key a second time.
      if (!parent.positions.empty()) parent.positions.emplace(parent.key, members.size());
      members.emplace_back(std::move(parent.key), std::move(value));
    } else {
      existing->second = std::move(value);
    }
    return true;
  }

  Value::object_t::iterator Find(Container& parent) {
    auto& members = parent.value.get_ref<Value::object_t&>();
    if (members.size() < kMembersToScan) {
      return std::find_if(members.begin(), members.end(),
                          [&parent](const auto& member) { return member.first == parent.key; });
    }
    // The first key to arrive when 16 members are held indexes positions 0 to 15 in one go; from
    // then on `Put` keeps the index current. It stores positions because growth of the sequence
    // would invalidate iterators.
    if (parent.positions.empty()) {
      for (size_t i = 0; i < members.size(); ++i) parent.positions.emplace(members.begin()[i].first, i);
    }
    const auto found = parent.positions.find(parent.key);
    return found == parent.positions.end() ? members.end() : members.begin() + found->second;
  }

  bool Fail(std::string reason) {
    if (!_quiet) throw JsonError(reason);
    _fault = std::move(reason);
    return false;
  }

  std::string_view _source;
  bool _quiet;
  std::string _fault;
  Value _root;
  std::vector<Container> _open;
};

/// Runs the parser over `text`; false when a quiet builder stopped at a fault.
bool Build(std::string_view text, std::string_view source, DocumentBuilder& builder) {
  try {
    return DocumentBuilder::Value::sax_parse(text, &builder, nlohmann::json::input_format_t::json,
                                             /*strict=*/true,
                                             /*ignore_comments=*/true);
  } catch (const DocumentBuilder::Value::exception& error) {
    // Errors that the library throws instead of reporting to `parse_error` take the same form
    // here, even for a quiet builder. A `JsonError` from the builder itself passes through
    // untouched.
    throw JsonError(fmt::format("{}: {:.200}", source, Reason(error)));
  }
}

}  // namespace

Json::Json(bool value) : Json(Holding(value)) {}
Json::Json(int value) : Json(Holding(value)) {}
Json::Json(std::int64_t value) : Json(Holding(value)) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : Json(Holding(value)) {}
Json::Json(const char* value) : Json(Holding(value)) {}
Json::Json(std::string_view value) : Json(Holding(value)) {}
Json::Json(const std::string& value) : Json(Holding(value)) {}
// Going through a vector makes each component pass `Add` as a float, so it is widened like a
// single float.
Json::Json(glm::vec2 value) : Json(std::vector{value.x, value.y}) {}
Json::Json(glm::vec3 value) : Json(std::vector{value.x, value.y, value.z}) {}

Json Json::Object() { return Holding(Value::object()); }
Json Json::Array() { return Holding(Value::array()); }

Json Json::FromColor(glm::vec4 color) {
  std::string text = "#";
  // Alpha is written only below 1. (1, 0.5, 0, 1) gives "#ff8000": 0.5 * 255 is 127.5, which
  // rounds to 128, or 80 in hex. The clamp keeps each channel to two digits.
  for (int i = 0; i < (color.a < 1 ? 4 : 3); ++i) {
    text += fmt::format("{:02x}", std::lround(std::clamp(color[i], 0.f, 1.f) * 255));
  }
  return text;
}

Json Json::Parse(std::string_view text, std::string_view source) {
  DocumentBuilder builder(source, /*quiet=*/false);
  Build(text, source, builder);
  Json json = Holding(builder.Take());
  json._source = std::make_shared<std::string>(source);
  return json;
}

std::optional<Json> Json::TryParse(std::string_view text, std::string_view source) {
  DocumentBuilder builder(source, /*quiet=*/true);
  try {
    if (!Build(text, source, builder)) return std::nullopt;
  } catch (const JsonError&) {
    return std::nullopt;
  }
  Json json = Holding(builder.Take());
  json._source = std::make_shared<std::string>(source);
  return json;
}

bool Json::IsNull() const { return value().is_null(); }
bool Json::IsBool() const { return value().is_boolean(); }
bool Json::IsNumber() const { return value().is_number(); }
bool Json::IsInteger() const { return value().is_number_integer(); }
bool Json::IsString() const { return value().is_string(); }
bool Json::IsArray() const { return value().is_array(); }
bool Json::IsObject() const { return value().is_object(); }

bool Json::Has(std::string_view key) const { return IsObject() && !(*this)[key].IsNull(); }

// The library counts a scalar as one element, hence the check.
int Json::size() const { return value().is_structured() ? static_cast<int>(value().size()) : 0; }

Json Json::operator[](std::string_view key) const {
  // Null is let through so that lookups can be chained: if `a` is missing, `json["a"]["b"]` is a
  // missing value with the path "a.b", and a later read can name it.
  if (!IsObject() && !IsNull()) Expected("an object");
  const auto found = value().find(std::string(key));
  return Child(found == value().end() ? nullptr : &*found,
               _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key));
}

Json Json::operator[](int index) const {
  if (!IsArray() && !IsNull()) Expected("a list");
  return Child(index >= 0 && index < size() ? &value()[index] : nullptr, fmt::format("{}[{}]", _path, index));
}

std::vector<Json> Json::Items() const {
  if (!IsArray() && !IsNull()) Expected("a list");
  std::vector<Json> items;
  items.reserve(size());
  for (int i = 0; i < size(); ++i) items.push_back((*this)[i]);
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (IsNull()) return {};
  if (!IsObject()) Expected("an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& [key, member] : value().get_ref<const Value::object_t&>()) {
    members.emplace_back(key, Child(&member, _path.empty() ? key : _path + "." + key));
  }
  return members;
}

int Json::OneOf(const std::vector<std::string_view>& names) const {
  const auto found = std::find(names.begin(), names.end(), As<std::string>());
  if (found == names.end()) Expected(fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

void Json::AllowOnly(const std::vector<std::string_view>& keys) const {
  for (const auto& [key, member] : Members()) {
    // Failing on the member rather than on this object puts the misspelt key in the error's path.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) member.Fail("unknown field");
  }
}

void Json::Fail(std::string_view problem) const { throw JsonError(fmt::format("{}: {}", where(), problem)); }

std::string Json::where() const {
  const std::string source = _source ? *_source : "JSON";
  return _path.empty() ? source : source + ": " + _path;
}

Json& Json::Set(std::string_view key, const Json& member) {
  if (!IsObject() && !IsNull()) Expected("an object");
  // The copy is taken before the edit because `member` may be this very value; `json.Set("self",
  // json)` stores what it held before.
  Value copy = member.value();
  Edit()[std::string(key)] = std::move(copy);
  return *this;
}

Json& Json::Add(const Json& item) {
  if (!IsArray() && !IsNull()) Expected("a list");
  Value copy = item.value();
  Edit().push_back(std::move(copy));
  return *this;
}

void Json::Remove(std::string_view key) {
  if (IsObject()) Edit().erase(std::string(key));
}

// Text that is not valid UTF-8 is written with replacement characters; the library's default would
// throw.
std::string Json::Dump() const { return value().dump(-1, ' ', false, Value::error_handler_t::replace); }

std::string Json::Dump(int indent) const {
  return value().dump(indent, ' ', false, Value::error_handler_t::replace);
}

bool Json::operator==(const Json& other) const { return value() == other.value(); }

Json Json::Holding(Value value) {
  Json json;
  json._value = std::make_shared<Value>(std::move(value));
  return json;
}

const Json::Value& Json::value() const {
  static const Value kNull;
  return _value ? *_value : kNull;
}

Json::Value& Json::Edit() {
  // Children count as owners too, so editing one detaches it: `json["a"].Set("b", 1)` leaves
  // `json` unchanged. A missing value has a count of 0 and gets a fresh null, which `Set` or `Add`
  // then turns into an object or array.
  if (_value.use_count() != 1) _value = std::make_shared<Value>(value());
  return const_cast<Value&>(*_value);  // nobody else sees it, and every document is made non-const
}

Json Json::Child(const Value* child, std::string path) const {
  Json json;
  // Shares ownership of the whole document while pointing at one part of it, so the part stays
  // valid after the parent handle is gone. An absent child holds no pointer at all, which is how
  // `Expected` tells it from a null written in the text.
  if (child) json._value = std::shared_ptr<const Value>(_value, child);
  json._source = _source;
  json._path = std::move(path);
  return json;
}

void Json::Expected(std::string_view what) const {
  Fail(_value ? fmt::format("expected {}, found {:.40}", what, Dump())
              : fmt::format("missing, expected {}", what));
}

// The overloads may write `out` before they complain; `As` passes a local value, so the caller's
// own is not left half changed.
void Json::ReadInto(bool& out) const {
  if (!IsBool()) Expected("true or false");
  out = value().get<bool>();
}

void Json::ReadInto(int& out) const {
  const auto wide = As<std::int64_t>();
  if (!std::in_range<int>(wide)) Expected("a 32-bit whole number");
  out = static_cast<int>(wide);
}

void Json::ReadInto(std::int64_t& out) const {
  if (!IsNumber()) Expected("a whole number");
  const double real = value().get<double>();
  // Whole numbers written as 3.0 or 1e3 are accepted, 2.5 is not. The parser holds non-negative
  // integers as unsigned, so one of 2^63 or more is refused here, and a real must stay below 2^63
  // in size for the final conversion to be defined.
  const bool fits = value().is_number_unsigned() ? std::in_range<std::int64_t>(value().get<std::uint64_t>())
                                                 : IsInteger() || std::abs(real) < 0x1p63;
  if (!fits || real != std::trunc(real)) Expected("a whole number");
  out = value().get<std::int64_t>();
}

void Json::ReadInto(float& out) const {
  out = static_cast<float>(As<double>());
  // 1e300 is a finite double but overflows a float, which shows as infinity.
  if (!std::isfinite(out)) Expected("a smaller number");
}

void Json::ReadInto(double& out) const {
  if (!IsNumber()) Expected("a number");
  out = value().get<double>();
}

void Json::ReadInto(std::string& out) const {
  if (!IsString()) Expected("a string");
  out = value().get<std::string>();
}

void Json::ReadInto(glm::vec2& out) const {
  if (!IsArray() || size() != 2) Expected("[x, y]");
  for (int i = 0; i < 2; ++i) out[i] = (*this)[i].As<float>();
}

void Json::ReadInto(glm::vec3& out) const {
  if (!IsArray() || size() != 3) Expected("[x, y, z]");
  for (int i = 0; i < 3; ++i) out[i] = (*this)[i].As<float>();
}

void Json::ReadInto(glm::vec4& out) const {
  const std::string text = IsString() ? As<std::string>() : "";
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // `from_chars` stops at the first character that is not a hex digit, so falling short of the end
  // means a bad one. The length check comes first and leaves at most 8 digits, which fit in 32
  // bits.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Expected("a colour like \"#rrggbb\"");
  }
  // Six digits get an opaque alpha, so both lengths share one layout: "#ff8000" becomes
  // 0xff8000ff, and shifts of 24, 16, 8 and 0 bits yield 255, 128, 0 and 255 before the division.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  for (int i = 0; i < 4; ++i) out[i] = static_cast<float>(bits >> (24 - 8 * i) & 0xff) / 255;
}

}  // namespace toepoke
