/*
 * Turns a level's JSON file into scene objects. BuildLevelScene reads the file and hands each
 * entry to Place, which looks the template up, creates the object, poses it, runs the template's
 * builder and then calls itself for the children. A wrong field or value stops the load through
 * Fail or AllowOnly.
 */
#include "content/levels/level_reader.h"

#include "content/levels/level_templates.h"
#include "content/world/surroundings.h"
#include "engine/core/engine.h"
#include "engine/platform/assets.h"

namespace toepoke {
namespace {

constexpr int kMostCopies = 200;

const LevelTemplates::Entry& TemplateOf(const Json& entry) {
  const auto& known = Module<LevelTemplates>().entries();
  const auto found = known.find(entry.Get<std::string>("template"));
  if (found == known.end()) entry["template"].Fail("there is no template " + entry["template"].Dump());
  std::vector<std::string_view> fields = found->second.settings;
  fields.insert(fields.end(),
                {"template", "name", "at", "yaw", "rotation", "scale", "children", "repeat", "step", "bow"});
  entry.AllowOnly(fields);
  return found->second;
}

// The limit on copies holds per entry, and nested rows multiply: a row of 10 whose child repeats
// 10 times makes 10 parents and 100 children.
void Place(const Json& entry, Scene& scene, GameObject* parent) {
  const LevelTemplates::Entry& recipe = TemplateOf(entry);
  const std::string name = entry.Get("name", entry.Get<std::string>("template"));
  const int copies = entry.Get("repeat", 1);
  if (copies < 1 || copies > kMostCopies)
    entry["repeat"].Fail("expected 1 to " + std::to_string(kMostCopies));
  const Vec3 scale = entry["scale"].IsArray() ? entry.Get<Vec3>("scale") : Vec3(entry.Get("scale", 1.f));

  for (int copy = 0; copy < copies; ++copy) {
    const float along = InverseLerp(0, copies - 1, copy);
    // The bow is a parabola, zero at both ends and full in the middle: in a row of 5, copies 0 to
    // 4 get 0, 0.75, 1, 0.75 and 0 of it.
    const Vec3 inRow = entry.Get("step", Vec3(0)) * static_cast<float>(copy) +
                       entry.Get("bow", Vec3(0)) * (4 * along * (1 - along));
    GameObject& object = parent ? parent->AddChild(name).layer(0) : scene.Add(name);
    object.transform()
        .localPosition(entry.Get("at", Vec3(0)) + inRow)
        .localEulerAngles(entry.Get("rotation", Vec3(0, entry.Get("yaw", 0.f), 0)))
        .localScale(scale);
    recipe.build(object, entry);
    for (const Json& child : entry["children"].Items()) Place(child, scene, &object);
  }
}

}  // namespace

void BuildLevelScene(Scene& scene) {
  const Json level = ReadJsonAsset("levels/" + scene.name() + ".json");
  level.AllowOnly({"idea", "objects"});
  for (const Json& entry : level.Get<std::vector<Json>>("objects")) Place(entry, scene, nullptr);
  scene.Add(Surroundings());
}

}  // namespace toepoke
