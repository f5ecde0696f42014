#pragma once

namespace toepoke {

class GameUi;

/// The wipe that hides a level load, and the word that shows when one takes long.
void AddLevelCover(GameUi& ui);

}  // namespace toepoke
