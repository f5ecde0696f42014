#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "framework/remote_config/remote_configs_loader.h"

namespace toepoke {

namespace di {
class Container;
}

class RuntimeConfigEditor;

/// The editor's colours, the resource "RuntimeConfigEditorSkin".
struct RuntimeConfigEditorSkin {
  Color group = Rgb(0x222a6e, 0.9f);
  Color help = Rgb(0xffad1a);
  Color tooltip = Rgb(0x1c2257, 0.96f);
  FIELDS(group, "Behind the breadcrumbs and the fields", help, "The tooltip buttons", tooltip);
};

/// Edits the fields of one kind.
class ITypeDrawer {
 public:
  virtual ~ITypeDrawer() = default;
  virtual bool IsSupporting(const FieldType& type) const = 0;
  virtual void Draw(RuntimeConfigEditor& editor, const Field& field) = 0;
};

class BoolDrawer : public ITypeDrawer {
 public:
  bool IsSupporting(const FieldType& type) const override { return type.kind == FieldType::Kind::Bool; }
  void Draw(RuntimeConfigEditor& editor, const Field& field) override;
};

class PrimitiveDrawer : public ITypeDrawer {
 public:
  bool IsSupporting(const FieldType& type) const override;
  void Draw(RuntimeConfigEditor& editor, const Field& field) override;
};

/// A nested object: its "Edit" goes one level deeper. Lists are not taken for objects.
class SerializableObjectDrawer : public ITypeDrawer {
 public:
  bool IsSupporting(const FieldType& type) const override { return type.kind == FieldType::Kind::Record; }
  void Draw(RuntimeConfigEditor& editor, const Field& field) override;
};

class VectorDrawer : public ITypeDrawer {
 public:
  bool IsSupporting(const FieldType& type) const override;
  void Draw(RuntimeConfigEditor& editor, const Field& field) override;
};

/// Steps through the values by name, from the last back to the first.
class EnumDrawer : public ITypeDrawer {
 public:
  bool IsSupporting(const FieldType& type) const override { return type.kind == FieldType::Kind::Enum; }
  void Draw(RuntimeConfigEditor& editor, const Field& field) override;
  /// The name of the value after this one.
  static std::string Next(const Field& field);
};

/// The drawers, in the order in which they are asked: the first that supports a type draws it.
struct TypeDrawers {
  std::vector<std::unique_ptr<ITypeDrawer>> drawers;
};

struct RuntimeConfigEditorInstaller {
  std::vector<RemoteConfigClass> configFiles;
  void InstallBindings(di::Container& container) const;
};

struct RuntimeConfigEditorFiles {
  std::vector<RemoteConfigClass> files;
};

/// Edits the configuration objects in play while the game stands still, opened by "ShowConfigEditor".
class RuntimeConfigEditor : public Behaviour {
 public:
  struct Selection {
    std::string name;
    void* value = nullptr;
    std::function<std::vector<Field>()> fields;
  };
  struct Tooltip {
    static constexpr double displayTime = 3;
    double _endTime = 0;
    std::string _text;
  };

  int fontSize = 20;

  void Inject(RuntimeConfigEditorFiles& files, TypeDrawers& drawers);

  void Show();
  void Close();
  bool isDisplaying() const { return _isDisplaying; }
  float ScaleFactor() const;
  void Select(void* object, std::string name, std::function<std::vector<Field>()> fields);
  bool IsSelected(const void* object) const { return !_path.empty() && _path.back().value == object; }
  void Back();
  void AddTip(Tooltip tip) { _tip = std::move(tip); }
  const std::vector<Selection>& path() const { return _path; }
  /// Takes the text into the field when it reads as the field's type.
  static bool SetFromText(const Field& field, const std::string& text);
  void DrawPrimitiveInputField(const Field& field);
  ITypeDrawer* DrawerFor(const FieldType& type) const;

 private:
  void Awake() override;
  void DrawContents();
  void DrawField(const Field& field);

  std::vector<RemoteConfigClass> _configFies;
  TypeDrawers* _drawers = nullptr;
  bool _isDisplaying = false;
  std::shared_ptr<RuntimeConfigEditorSkin> _skin;
  std::vector<Selection> _path;
  std::optional<Tooltip> _tip;
  Vec2 _scrollPositon{0};
};

}  // namespace toepoke
