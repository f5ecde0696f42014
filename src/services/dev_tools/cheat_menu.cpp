/*
 * Opens a panel of cheats after a long press and draws it in immediate mode. The button raises a
 * shared event, the view answers by opening its window, and the window's own events show and hide
 * the panel. While it is shown, Draw lets each widget on the same object draw its controls. A
 * widget keeps the typed text and the chosen entry between frames, and acts when a control reports
 * a change, by calling a game service or by changing scene objects and configs directly.
 */
#include "services/dev_tools/cheat_menu.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/console.h"
#include "engine/platform/debug_panels.h"
#include "engine/platform/prefs.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"
#include "framework/remote_config/levels.h"
#include "framework/storage/save_keys.h"
#include "framework/windows/window.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/cameras/marketing_camera.h"
#include "gameplay/goal/goal_views.h"
#include "gameplay/levels/level_service.h"
#include "model/layers.h"
#include "progression/resources/add_resource_component.h"
#include "progression/resources/resource_service.h"
#include "progression/resources/resource_views.h"
#include "progression/skins/skin_service.h"
#include "services/ads/marlet_ad_service.h"
#include "services/kit/debugger.h"

namespace toepoke {
namespace {

/// The whole text as a whole number, or nothing.
std::optional<int> ParseWhole(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached, as from_chars stops quietly at the first character that does not fit:
  // "12a" would pass as 12. A leading space or plus is refused, a minus is accepted, and a number
  // too large for an int is an error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

/// Six hexadecimal digits, without "#".
std::optional<Color> ParseColor(const std::string& text) {
  // The length is checked first because the parse below reads exactly six characters.
  if (text.size() != 6) return std::nullopt;
  uint32_t value = 0;
  // Into an unsigned value, for which from_chars takes no minus sign. "12345g" stops after five
  // digits and fails the check on the end.
  const auto [end, error] = std::from_chars(text.data(), text.data() + 6, value, 16);
  if (error != std::errc() || end != text.data() + 6) return std::nullopt;
  return Rgb(value);
}

std::string Hex(Color color) {
  // Clamped so that a channel above 1 still fits two digits. 0.5 gives 127.5, rounded to 128,
  // which is written "80".
  const auto channel = [](float value) { return static_cast<int>(std::round(Clamp01(value) * 255)); };
  return fmt::format("{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
}

struct CheatMenuEvents {
  Event<> requested;
};

}  // namespace

// Static, so the view can listen without holding a button.
Event<>& CheatMenuButton::CheatMenuRequested() { return Module<CheatMenuEvents>().requested; }

void CheatMenuButton::OnPointerDown(ui::PointerEvent&) {
  // A second press starts the count again, and two counts never run side by side.
  _holding.Cancel();
  _holding = StartRoutine(Hold());
}

void CheatMenuButton::OnPointerUp(ui::PointerEvent&) { _holding.Cancel(); }

Routine CheatMenuButton::Hold() {
  _timeHold = 0;
  co_await RealSeconds(timeToHold);
  // Reached only if the button was held the whole time, since a release cancels the routine.
  CheatMenuRequested().Invoke();
}

void CheatMenuView::Awake() {
  _window = GetComponent<GUI::Window>();
  _window->Closed().Add(this, &CheatMenuView::OnClosing);
  // Tied to the window's event and not to the request, so the panel appears however the window is
  // opened.
  _window->Opened().Add(this, [this] { DebugPanels::Show(this, [this] { Draw(); }); });
  CheatMenuButton::CheatMenuRequested().Add(this, [this] { OnCheatMenuCommandInput(); });
  Console::Register(this, "OpenMQDebugger", "Opens the kit's debugger, for those who may",
                    &CheatMenuView::OpenMQDebugger);
  Console::Register(this, "ShowMarketingMenu", "Opens the cheat menu", &CheatMenuView::ShowMarketingMenu);
}

void CheatMenuView::OpenMQDebugger() { Debugger::TryOpen(); }

void CheatMenuView::OnCheatMenuCommandInput() {
  _window->Open();
  // OnClosing brings the banner back.
  _marletAds->HideBanner();
}

bool CheatMenuView::isOpen() const { return DebugPanels::IsShown(this); }

void CheatMenuView::OnClosing(GUI::Window& window) {
  // The event passes the window that closed; another one must not hide this panel.
  if (&window != _window.get()) return;
  DebugPanels::Hide(this);
  _marletAds->ShowBanner();
}

void CheatMenuView::Draw() {
  bool open = true;
  if (DebugPanels::Begin("Cheats", {0.02f, 0.05f}, {0.96f, 0.8f}, &open)) {
    int id = 0;
    for (const Ref<CheatMenuWidget>& widget : GetComponents<CheatMenuWidget>()) {
      // Widgets of one kind use the same labels, such as "##skin" for the ball and for the
      // defenders. A number of its own keeps the controls of each apart.
      gui::PushId(++id);
      widget->OnGui();
      gui::PopId();
      gui::Separator();
    }
  }
  // Called whether or not Begin returned true, to keep the two paired.
  DebugPanels::End();
  // Closing hides the panel through OnClosing, so it waits until the drawing is finished. The
  // cross on the panel thus takes the same way out as any other closing.
  if (!open) _window->Close();
}

void CheatMenuAddMoney::Awake() {
  // Built in the order of kResourceTypes, so the chosen index serves for both lists.
  for (const ResourceType type : kResourceTypes) _resourceNames.emplace_back(EnumName(type));
}

void CheatMenuAddMoney::Add(int resource, const std::string& amount) {
  const std::optional<int> value = ParseWhole(amount);
  // Text that is not a whole number adds nothing, and neither does an index outside the list. A
  // negative amount is passed on as it is.
  if (!value || resource < 0 || resource >= static_cast<int>(kResourceTypes.size())) return;
  _resources->Add(kResourceTypes[static_cast<size_t>(resource)], *value);
}

void CheatMenuAddMoney::OnGui() {
  gui::Heading("Wallet");
  gui::LabelColumn("Amount", 0.3f);
  gui::FillWidth();
  gui::InputText("##amount", _amount);
  gui::FillWidth();
  // Below 0 means that nothing was chosen in this frame, so the old choice stays.
  if (const int chosen = gui::Combo("##resource", _resource, _resourceNames); chosen >= 0) _resource = chosen;
  if (gui::WideButton("Add")) Add(_resource, _amount);
}

void CheatMenuCameraPosition::SetFieldOfView(const std::string& text) {
  // Whole degrees only; while the text is anything else, the camera keeps its last value.
  if (const std::optional<int> value = ParseWhole(text)) _marketing->CameraFov(static_cast<float>(*value));
}

void CheatMenuCameraPosition::OnGui() {
  gui::Heading("Capture camera");
  gui::LabelColumn("Field of view");
  gui::FillWidth();
  if (gui::InputText("##fov", _fieldOfView)) SetFieldOfView(_fieldOfView);
  // Read anew in each frame, so the slider shows the current value even when something else has
  // set it. The local copy goes back only when the slider moves.
  float height = _marketing->CameraHeightPosition();
  gui::LabelColumn(fmt::format("Height {:.1f}", height));
  gui::FillWidth();
  if (gui::SliderFloat("##height", height, 0, 30)) _marketing->CameraHeightPosition(height);
  float distance = _marketing->CameraDistance();
  gui::LabelColumn(fmt::format("Distance {:.1f}", distance));
  gui::FillWidth();
  if (gui::SliderFloat("##distance", distance, 2, 40)) _marketing->CameraDistance(distance);
}

int CheatMenuChangeCoinSkin::Apply(size_t index) {
  if (index >= coinSkinTemplates.size()) return 0;
  int changed = 0;
  for (const Ref<AddResourceComponent>& pickup : FindObjectsOfType<AddResourceComponent>()) {
    // Walk them all: a pickup of another resource is skipped, not the end of the walk.
    if (pickup->resource.resourceType != ResourceType::Coin) continue;
    // The look is found by this name; a pickup without such a child is left alone and not counted.
    const Ref<GameObject> model = pickup->gameObject().FindChild("Model");
    if (!model) continue;
    const Ref<GameObject> look = Instantiate(coinSkinTemplates[index], pickup->transform());
    // The new look takes over the old one's pose, so this has to come before the old one is
    // destroyed.
    look->transform().position(model->transform().position()).rotation(model->transform().rotation());
    // Named like the one it replaces, or the next change of skin would not find it.
    look->name("Model");
    Destroy(model);
    ++changed;
    // The colours and the icons go by the same index as the templates. Either list may be shorter,
    // and then that part keeps its look.
    if (index < particleColors.size()) {
      for (const Ref<ParticleSystem>& particles : FindObjectsOfType<ParticleSystem>()) {
        // Limited to particles under a canvas, which leaves those out in the level as they are.
        if (particles->GetComponentInParent<ui::Canvas>()) particles->settings.colors = particleColors[index];
      }
    }
    if (index < icons.size()) {
      for (const Ref<ResourceLabel>& label : FindObjectsOfType<ResourceLabel>()) {
        if (label->resourceType != ResourceType::Coin) continue;
        const Ref<Transform> parent = label->transform().parent();
        if (!parent) continue;
        // The icon has no mark of its own: every image directly beside a coin label is taken for
        // one.
        for (const Ref<Transform>& sibling : parent->ChildList()) {
          if (const Ref<ui::Image> image = sibling->gameObject().GetComponent<ui::Image>()) {
            image->sprite = ui::Icon(icons[index]);
          }
        }
      }
    }
  }
  return changed;
}

void CheatMenuChangeCoinSkin::OnGui() {
  gui::Heading("Coins");
  std::vector<std::string> names;
  for (const Template& skin : coinSkinTemplates) names.push_back(skin.name());
  gui::FillWidth();
  const int chosen = gui::Combo("##coins", _current, names);
  // Choosing the current entry again is allowed, and dresses the coins that have appeared since.
  if (chosen >= 0) {
    _current = chosen;
    Apply(static_cast<size_t>(chosen));
  }
}

void CheatMenuChangeSkin::Start() {
  const std::string current = Prefs::GetString(
      target == SkinTarget::Defender ? SaveKeys::currentDefenderSkin : SaveKeys::currentSkin, "");
  for (const Skin& skin : _skins->GetStruct(target).skins) {
    // Skipped entries make this list shorter than the service's, so its indices hold for
    // _skinNames alone.
    if (!skin || skin->name.empty()) continue;
    // The size before the push is the index the name is about to get: with an empty slot, A and B,
    // and B in use, this is 1.
    if (skin->name == current) _current = static_cast<int>(_skinNames.size());
    _skinNames.push_back(skin->name);
  }
}

void CheatMenuChangeSkin::OnGui() {
  gui::Heading(target == SkinTarget::Ball ? "Ball skin" : "Defender skin, kept");
  gui::FillWidth();
  const int chosen = gui::Combo("##skin", _current, _skinNames);
  if (chosen >= 0 && chosen != _current) {
    _current = chosen;
    // Passed by name, because an index into the shortened list could mean another skin in the
    // service.
    _skins->ChangeSkin(target, _skinNames[static_cast<size_t>(chosen)]);
  }
}

std::string CheatMenuChangeDefender::ShownName(const std::string& skinName) {
  // A name no longer than the suffix is shown whole, so the cut never leaves an empty entry.
  return skinName.size() > kSuffixLength ? skinName.substr(0, skinName.size() - kSuffixLength) : skinName;
}

void CheatMenuChangeDefender::Inject(Contexts& contexts, SkinService& skins) {
  _contexts = &contexts;
  _skins = &skins;
  for (const Skin& skin : skins.GetStruct(SkinTarget::Defender).skins) {
    if (skin) _skinNames.push_back(ShownName(skin->name));
  }
}

void CheatMenuChangeDefender::OnGui() {
  gui::Heading("Defenders of this level");
  gui::FillWidth();
  const int chosen = gui::Combo("##defender", _current, _skinNames);
  if (chosen < 0) return;
  _current = chosen;
  // Set straight in the meta context and not through ChangeSkin, which the chooser of kept skins
  // uses.
  _contexts->meta.ReplaceCurrentDefenderSkin(
      _skins->GetStruct(SkinTarget::Defender).skins[static_cast<size_t>(chosen)]);
}

void CheatMenuGroundColor::Inject(FreeKickMarketingConfig& marketing) {
  _marketing = &marketing;
  // The field starts with the colour in use, in the form that SetColor reads back.
  _text = Hex(marketing.GroundColor());
}

bool CheatMenuGroundColor::SetColor(const std::string& text) {
  const std::optional<Color> color = ParseColor(text);
  // Both are checked before anything changes, so a refusal leaves the ground as it was.
  if (!color || !_marketing->groundTestMaterial) return false;
  _marketing->GroundColor(*color);
  for (const Ref<GameObject>& ground : FindObjectsWithTag(Tags::kGroundVisual)) {
    for (const Ref<Renderer>& renderer : ground->GetComponentsInChildren<Renderer>()) {
      // The renderers lose their own materials to one shared test material, and nothing here puts
      // them back.
      renderer->material(_marketing->groundTestMaterial);
    }
  }
  return true;
}

void CheatMenuGroundColor::OnGui() {
  gui::Heading("Ground colour");
  gui::LabelColumn("Hex, such as 3aa84f");
  gui::FillWidth();
  if (gui::InputText("##ground", _text)) SetColor(_text);
}

bool CheatMenuGroundScale::Scale(const std::string& text) {
  std::string digits = text;
  // Commas are dropped and not read as decimal points: "1,000" means 1000. A fraction needs a
  // point, as in "1.5".
  std::erase(digits, ',');
  float factor = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), factor);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return false;
  for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
    // The layer's bit decides, not the tag that the ground colour goes by.
    if (!(groundLayerMask & MaskOf(transform->gameObject().layer()))) continue;
    const Vec3 scale = transform->localScale();
    // The height stays. The factor applies to the present scale, so 2 entered twice gives 4, and
    // 0.5 takes back one of them.
    transform->localScale({scale.x * factor, scale.y, scale.z * factor});
  }
  return true;
}

void CheatMenuGroundScale::OnGui() {
  gui::Heading("Ground scale");
  gui::InputText("##scale", _text);
  gui::SameLine();
  if (gui::Button("Scale")) Scale(_text);
}

void CheatMenuHideCanvasGroup::Apply() {
  // Only the transparency changes; the screens stay active and go on running.
  if (gameCanvasGroup) gameCanvasGroup->alpha = _hidden ? 0 : 1;
}

void CheatMenuHideCanvasGroup::OnGui() {
  if (gui::Checkbox("Hide the game's screens", _hidden)) Apply();
}

void CheatMenuHidePlayer::Apply() {
  const Ref<GameEntity> ball = _contexts->game.ballEntity();
  // With no ball in play nothing happens, though the boxes keep their ticks.
  if (!ball || !ball->hasBallBehaviour() || !ball->ballBehaviour().value) return;
  GameObject& object = ball->ballBehaviour().value->gameObject();
  for (const Ref<SpriteRenderer>& sprite :
       object.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
    sprite->enabled(_playerHidden);
  }
  for (const Ref<MeshRenderer>& mesh : object.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    // The mesh goes off only when both boxes are ticked. With the ball alone hidden it stays on to
    // cast its shadow, and with the shadow alone hidden it is drawn without one.
    mesh->enabled(!_playerHidden || !_shadowHidden);
    mesh->shadowsOnly = _playerHidden;
    mesh->castShadows = !_shadowHidden;
  }
}

void CheatMenuHidePlayer::OnGui() {
  if (gui::Checkbox("Hide the ball", _playerHidden)) Apply();
  gui::SameLine();
  if (gui::Checkbox("Hide its shadow", _shadowHidden)) Apply();
}

bool CheatMenuLoadLevel::Load(const std::string& stage, const std::string& level) {
  // The menu counts from 1 and the service from 0: zone 2, level 3 becomes 1 and 2. A 0 or a
  // negative number leads to the first.
  const std::optional<int> zone = ParseWhole(stage), place = ParseWhole(level);
  if (!zone || !place) return false;
  try {
    // A place that does not exist is refused before anything is unloaded.
    _levels->JumpTo(std::max(*zone - 1, 0), std::max(*place - 1, 0));
    _message.clear();
    return true;
  } catch (const std::exception&) {
    // Repeats the numbers as they were typed, and stays on show until a load succeeds.
    _message = fmt::format("Zone {} has no level {}", *zone, *place);
    return false;
  }
}

void CheatMenuLoadLevel::OnGui() {
  gui::Heading("Level");
  gui::LabelColumn("Zone", 0.2f);
  gui::InputText("##zone", _stage);
  gui::LabelColumn("Level", 0.2f);
  gui::InputText("##level", _level);
  if (gui::Button("Load")) Load(_stage, _level);
  gui::SameLine();
  if (gui::Button("Reset and quit")) {
    Prefs::DeleteKey(SaveKeys::level);
    Prefs::DeleteKey(SaveKeys::stage);
    Engine::Current().RequestQuit();
  }
  if (!_message.empty()) gui::Note(_message);
}

void CheatMenuRemoveObstacles::OnGui() {
  // Goes on only in the frame in which the box changes, which spares a walk over the whole scene
  // in the others.
  if (!gui::Checkbox("Remove the obstacles", _removed)) return;
  // Inactive objects are included because removed obstacles are inactive: without them, clearing
  // the box would find nothing to bring back.
  for (const Ref<Transform>& transform : FindObjectsOfType<Transform>(Inactive::Include)) {
    GameObject& object = transform->gameObject();
    // The out triggers go too, whatever their layer.
    if ((layerMask & MaskOf(object.layer())) || object.GetComponent<OutTriggerBehaviour>()) {
      object.SetActive(!_removed);
    }
  }
}

void CheatMenuShootCameraZoom::OnGui() {
  // A reference to the config itself: the sliders write into it directly, so there is no step to
  // apply the values.
  GoalSequenceConfig& config = Remote<GoalSequenceConfig>();
  gui::Heading("Goal camera");
  gui::LabelColumn(fmt::format("Distance {:.1f}", config.shotCameraDistance));
  gui::FillWidth();
  gui::SliderFloat("##shotDistance", config.shotCameraDistance, 4, 40);
  gui::LabelColumn(fmt::format("Height {:.1f}", config.shotCameraHeight));
  gui::FillWidth();
  gui::SliderFloat("##shotHeight", config.shotCameraHeight, 0, 20);
}

void CheatMenuSkyboxColor::Inject(FreeKickMarketingConfig& marketing) {
  _marketing = &marketing;
  _skyboxDisabled = marketing.SkyboxDisabled();
}

void CheatMenuSkyboxColor::OnGui() {
  if (gui::Checkbox("Plain background", _skyboxDisabled)) _marketing->SkyboxDisabled(_skyboxDisabled);
  // The colour matters only with the plain background, so its field is drawn only then.
  if (!_skyboxDisabled) return;
  gui::SameLine();
  gui::FillWidth();
  if (gui::InputText("##sky", _text)) {
    // Text that is not yet six digits leaves the last colour in place.
    if (const std::optional<Color> color = ParseColor(_text)) _marketing->BackgroundColor(*color);
  }
}

void CheatMenuTouchFollow::OnGui() { gui::Checkbox("Show touches", _track); }

void CheatMenuTouchFollow::Update() {
  if (!_track) return DebugPanels::Hide(this);
  // Shown once and then left alone; the function it is given reads the touches anew whenever it
  // draws.
  if (!DebugPanels::IsShown(this)) {
    DebugPanels::Show(this, [] {
      for (const Touch& touch : Input::touches()) gui::MarkPoint(touch.position, 20, Rgb(0xffe04a, 0.9f));
    });
  }
}

}  // namespace toepoke
