#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "competition/leaderboards/dynamic_leaderboard.h"

namespace toepoke {

class ScrolledListItemFactory;

namespace Marlet::Optimisation::DynamicLeaderboard {

/// A scrolling board of `itemCount` rows that it recycles: a row that leaves at one end comes back at the
/// other with the model of its new index. Lower indices stand higher on the board. It takes its rows from
/// the list factory, so that a refill makes none.
class DynamicLeaderboardContentView : public Behaviour {
 public:
  /// The model of an index. Without one, every row is empty, and hidden.
  std::function<LeaderboardListItemModel(int index)> ListItemModelCallback;
  /// A row built from a template, on the list's own object; it stays hidden and is copied.
  Ref<LeaderboardListItemView> listItemPrefab;
  int itemCount = 7;
  /// Between two rows.
  float spacing = 0;
  /// The curve of the scroll and the length of the move that makes room for the player.
  std::shared_ptr<DynamicLeaderboardSettingsModel> settings;

  Ref<ui::RectTransform> rectTransform;
  float lastFrameY = 0;
  /// How far the list has moved and its rows have not yet followed.
  float deltaY = 0;
  float listItemHeight = 0;
  /// The index that the next row at the bottom shows.
  int position = 0;
  bool initialized = false;
  Vec2 startAnchoredPos{0};
  /// From the top.
  std::vector<Ref<LeaderboardListItemView>> items;

  void Inject(ScrolledListItemFactory& itemFactory) { _itemFactory = &itemFactory; }

  int ItemCount() const { return itemCount; }
  int TopItemPosition() const { return position - itemCount; }
  int BottomItemPosition() const { return position; }

  /// Only the first call does anything.
  void Initialize();
  /// Back where it started, with rows for the indices from 0. Initialises first.
  void ResetToDefault();
  /// Scrolls the rows down by `moveUpPlaces` along the settings' curve, so that the board's higher places
  /// come into view; `onRankMoved` hears how many rows have passed in each frame that passed any.
  Task<> MoveUpPlaces(int moveUpPlaces, float duration, std::function<void(int)> onRankMoved);
  /// Moves the row nearest to the point, and those below it, down by a row and shows on each the index
  /// after its own, so that the player's row can take that place.
  Task<> MakeRoomForPlayerPosition(Vec3 playerPosition);
  LeaderboardListItemModel GetListItemModelFor(int index) const;

 private:
  void Update() override;
  Routine MoveUp(int places, float duration, std::function<void(int)> onRankMoved);
  float Step() const { return listItemHeight + spacing; }
  LeaderboardListItemView& AddRow(float y);
  void Show(LeaderboardListItemView& row, int index) const {
    row.UpdateView(GetListItemModelFor(index), false);
  }

  ScrolledListItemFactory* _itemFactory = nullptr;
};

}  // namespace Marlet::Optimisation::DynamicLeaderboard
}  // namespace toepoke
