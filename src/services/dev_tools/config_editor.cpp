/*
 * Edits live configuration objects through lists of typed fields, drawn in debug panels while the
 * time scale is 0. Each draw takes the fields of the last entry in _path and hands them one by one
 * to the first drawer that supports their type. Values pass through Json: the type's write
 * produces it for display, and its read takes a changed one back into the object. Edit on a nested
 * object pushes an entry through Select, and Back pops one. Inject has to supply the drawers
 * first, or every field shows as unsupported.
 */
#include "services/dev_tools/config_editor.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/di/container.h"
#include "engine/platform/console.h"
#include "engine/platform/debug_panels.h"
#include "engine/platform/screen.h"

namespace toepoke {
namespace {

constexpr float kReferenceSide = 500;
/// The panels' own type is made for a screen this many GUI units of the editor high.
constexpr float kPanelsFontReference = 960.f / kReferenceSide;

// The "{:g}" format keeps six significant digits: 0.1f shows as 0.1, but 1234567 as 1.23457e+06.
// The text can be less exact than the value, so DrawPrimitiveInputField must write back only a
// text that has changed.
std::string TextOf(const Field& field) {
  const Json value = field.type->write(field.value);
  if (field.type->kind == FieldType::Kind::Float) return fmt::format("{:g}", value.As<float>());
  return value.Dump();
}

}  // namespace

void BoolDrawer::Draw(RuntimeConfigEditor&, const Field& field) {
  gui::LabelColumn(field.name);
  const bool value = field.type->write(field.value).As<bool>();
  if (gui::Button(value ? "True" : "False")) field.type->read(Json(!value), field.value);
}

bool PrimitiveDrawer::IsSupporting(const FieldType& type) const {
  return type.kind == FieldType::Kind::Int || type.kind == FieldType::Kind::Float;
}

void PrimitiveDrawer::Draw(RuntimeConfigEditor& editor, const Field& field) {
  gui::LabelColumn(field.name);
  editor.DrawPrimitiveInputField(field);
}

void SerializableObjectDrawer::Draw(RuntimeConfigEditor& editor, const Field& field) {
  gui::LabelColumn(field.name);
  // An empty reference has nothing to edit.
  if (gui::Button("Edit") && field.value) {
    // Type and value are copied as pointers because the Field belongs to the list made for this
    // draw, while the selection outlives it. The object itself must stay in place as long as its
    // entry is on the path.
    const FieldType* type = field.type;
    void* value = field.value;
    editor.Select(value, std::string(field.name), [type, value] { return type->fields(value); });
  }
}

bool VectorDrawer::IsSupporting(const FieldType& type) const {
  return type.kind == FieldType::Kind::Vec2 || type.kind == FieldType::Kind::Vec3;
}

void VectorDrawer::Draw(RuntimeConfigEditor&, const Field& field) {
  gui::LabelColumn(field.name);
  const int count = field.type->kind == FieldType::Kind::Vec2 ? 2 : 3;
  Json components = field.type->write(field.value);
  static constexpr const char* kNames[] = {"x", "y", "z"};
  for (int i = 0; i < count; ++i) {
    gui::PushId(i);
    gui::Text(kNames[i]);
    gui::SameLine();
    std::string text = fmt::format("{:g}", components[i].As<float>());
    const std::string before = text;
    if (gui::InputText("##component", text) && text != before && !text.empty()) {
      float value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // A parse can stop early without an error: "1.5x" yields 1.5 and leaves "x", so the end is
      // checked as well.
      if (error == std::errc() && end == text.data() + text.size()) {
        Json changed = Json::Array();
        // The other components come from the stored numbers, not from their shown text, so editing
        // y of (0.1234567, 2, 3) leaves x unrounded.
        for (int j = 0; j < count; ++j) changed.Add(j == i ? value : components[j].As<float>());
        field.type->read(changed, field.value);
        components = changed;
      }
    }
    if (i + 1 < count) gui::SameLine();
    gui::PopId();
  }
}

// With the names A, B and C, A leads to B and C back to A; a current name that is not in the list
// also leads to A. An empty list returns before front() could be called on it.
std::string EnumDrawer::Next(const Field& field) {
  const std::vector<std::string> names = field.type->names();
  const std::string current = field.type->write(field.value).As<std::string>();
  const auto at = std::ranges::find(names, current);
  if (names.empty()) return current;
  return at == names.end() || at + 1 == names.end() ? names.front() : *(at + 1);
}

void EnumDrawer::Draw(RuntimeConfigEditor&, const Field& field) {
  gui::LabelColumn(field.name);
  const std::string current = field.type->write(field.value).As<std::string>();
  if (gui::Button(current.c_str())) field.type->read(Json(Next(field)), field.value);
}

void RuntimeConfigEditorInstaller::InstallBindings(di::Container& container) const {
  auto& files = Module<RuntimeConfigEditorFiles>();
  files.files = configFiles;
  auto& drawers = Module<TypeDrawers>();
  drawers.drawers.clear();
  // The first that supports a type wins, so booleans come before the other primitives.
  drawers.drawers.push_back(std::make_unique<BoolDrawer>());
  drawers.drawers.push_back(std::make_unique<PrimitiveDrawer>());
  drawers.drawers.push_back(std::make_unique<SerializableObjectDrawer>());
  drawers.drawers.push_back(std::make_unique<VectorDrawer>());
  drawers.drawers.push_back(std::make_unique<EnumDrawer>());
  container.BindInstance(files);
  container.BindInstance(drawers);
}

// The file list is copied but the drawers are only pointed to, so the bound TypeDrawers must
// outlive this editor.
void RuntimeConfigEditor::Inject(RuntimeConfigEditorFiles& files, TypeDrawers& drawers) {
  _configFies = files.files;
  _drawers = &drawers;
}

void RuntimeConfigEditor::Awake() {
  Console::Register(this, "ShowConfigEditor", "Edits the configuration in play, with the game paused",
                    [this] { Show(); });
  _path.clear();
}

// An empty file list falls back to the remote configuration classes. The time scale of 0 set here
// lasts until Close sets it to 1.
void RuntimeConfigEditor::Show() {
  if (_configFies.empty()) _configFies = RemoteConfigClasses();
  _isDisplaying = true;
  Time::timeScale(0);
  DebugPanels::Show(this, [this] { DrawContents(); });
}

void RuntimeConfigEditor::Close() {
  _isDisplaying = false;
  Time::timeScale(1);
  DebugPanels::Hide(this);
}

float RuntimeConfigEditor::ScaleFactor() const {
  return std::max(Screen::size().x / kReferenceSide, Screen::size().y / kReferenceSide);
}

void RuntimeConfigEditor::Select(void* object, std::string name, std::function<std::vector<Field>()> fields) {
  _path.push_back({std::move(name), object, std::move(fields)});
}

void RuntimeConfigEditor::Back() {
  if (!_path.empty()) _path.pop_back();
}

// The whole text has to be one number in range, or the field keeps its value. For an Int, "12.5"
// stops at the point and "99999999999" overflows, so both return false. Every other kind is parsed
// as a float, so callers should pass only Int and Float fields.
bool RuntimeConfigEditor::SetFromText(const Field& field, const std::string& text) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  if (field.type->kind == FieldType::Kind::Int) {
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return false;
    field.type->read(Json(value), field.value);
    return true;
  }
  float value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return false;
  field.type->read(Json(value), field.value);
  return true;
}

void RuntimeConfigEditor::DrawPrimitiveInputField(const Field& field) {
  std::string text = TextOf(field);
  const std::string before = text;
  gui::FillWidth();
  if (gui::InputText("##value", text) && text != before) SetFromText(field, text);
}

ITypeDrawer* RuntimeConfigEditor::DrawerFor(const FieldType& type) const {
  if (!_drawers) return nullptr;
  for (const auto& drawer : _drawers->drawers) {
    if (drawer->IsSupporting(type)) return drawer.get();
  }
  return nullptr;
}

void RuntimeConfigEditor::DrawContents() {
  if (!_skin) _skin = LoadConfig<RuntimeConfigEditorSkin>("RuntimeConfigEditorSkin");
  // With something selected, its fields take the lower half.
  DebugPanels::Begin("Configuration", {0.02f, 0.05f}, {0.96f, _path.empty() ? 0.8f : 0.35f});
  // On a 540 by 960 screen this is 1.92 / 1.92 / 1 = 1. On 1080 by 2400 it is 4.8 / 1.92 / 2 =
  // 1.25, because 2400 / 960 = 2.5 is held at 2.
  gui::FontScale(ScaleFactor() / kPanelsFontReference / std::clamp(Screen::size().y / 960, 0.75f, 2.f));
  if (gui::WideButton("Close")) {
    DebugPanels::End();
    return Close();
  }
  if (_path.size() < 2) {
    gui::BeginScroll("Classes", 0);
    for (const RemoteConfigClass& file : _configFies) {
      if (gui::Button(file.name.c_str(), !IsSelected(file.object))) {
        _path.clear();
        Select(file.object, file.name, file.fields);
      }
    }
    gui::EndScroll();
  } else {
    gui::BeginGroup("Breadcrumbs", _skin->group);
    // Back runs before the crumbs are built, so they already show the shortened path. At least one
    // entry remains, since this branch needs two.
    if (gui::Button("Back")) Back();
    std::string crumbs;
    for (const Selection& entry : _path) crumbs += entry.name + " > ";
    gui::Text(crumbs);
    gui::EndGroup();
  }
  DebugPanels::End();
  if (_path.empty()) return;

  DebugPanels::Begin("Fields", {0.02f, 0.41f}, {0.96f, 0.44f});
  gui::Heading(_path.back().name);
  // The call returns a list of its own, so an Edit pressed inside the loop can push onto _path
  // without disturbing the iteration.
  for (const Field& field : _path.back().fields()) {
    gui::PushId(field.name);
    DrawField(field);
    gui::PopId();
  }
  DebugPanels::End();
  // Measured in real time, because the time scale is 0 while the panel is open.
  if (_tip && Time::realtimeSinceStartup() < _tip->_endTime) {
    gui::Callout(_tip->_text, Vec2(10, 50) * ScaleFactor(), Vec2(300, 100) * ScaleFactor(), _skin->tooltip);
  } else {
    _tip.reset();
  }
}

void RuntimeConfigEditor::DrawField(const Field& field) {
  if (ITypeDrawer* drawer = DrawerFor(*field.type)) {
    drawer->Draw(*this, field);
  } else {
    gui::LabelColumn(field.name);
    gui::Note("Type not supported");
  }
  if (!field.tooltip.empty()) {
    gui::SameLine();
    if (gui::ColoredButton("?", _skin->help)) {
      // One tip is kept at a time: pressing another "?" replaces it and starts a new 3 seconds.
      AddTip({Time::realtimeSinceStartup() + Tooltip::displayTime,
              fmt::format("{}\n{}", field.name, field.tooltip)});
    }
  }
}

}  // namespace toepoke
