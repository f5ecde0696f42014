#pragma once

/// What the daily tournament keeps in the key-value store, as 0 or 1, and the match reads.
namespace toepoke::TournamentKeys {

inline constexpr char kIsActive[] = "Is Daily Tournament Active";
inline constexpr char kHasEnded[] = "Daily Tournament Ended";

}  // namespace toepoke::TournamentKeys
