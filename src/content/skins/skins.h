/*
 * Declares the ball and defender skin sets and builds one database from both.
 */
#pragma once

#include <memory>

#include "progression/skins/skin_database.h"

namespace toepoke {

SkinStruct BallSkins();
SkinStruct DefenderSkins();

inline std::shared_ptr<SkinDatabase> MakeSkinDatabase() {
  return std::make_shared<SkinDatabase>(BallSkins(), DefenderSkins());
}

}  // namespace toepoke
