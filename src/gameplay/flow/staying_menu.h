#pragma once

#include "model/contexts.h"

namespace toepoke {

class IStorageService;

/// Whether a new player's very first main menu is still to give way to play, at once.
bool WillSkipFirstMainMenu(const MetaContext& meta, const IStorageService& storage);

/// Whether the main menu is up and stays for the player, which a window that opens by itself waits for. An
/// interlude's menu starts its first shot by itself, and a new player's first menu may give way to play.
bool IsStayingMenu(const MetaContext& meta, const IStorageService& storage);

}  // namespace toepoke
