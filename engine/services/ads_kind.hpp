#pragma once
// The three kinds of advertisement the game asks for.

#include <cstddef>

namespace engine {

enum class AdKind { Interstitial = 0, RewardedVideo = 1, AppOpen = 2 };
inline constexpr std::size_t adKindCount = 3;

}  // namespace engine
