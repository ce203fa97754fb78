#pragma once
// Attribute locations shared by meshes and the shaders (content/shaders/common.glsl).
namespace stagor {

inline constexpr int kPositionAttribute = 0;
inline constexpr int kNormalAttribute = 1;
inline constexpr int kColorAttribute = 2;
inline constexpr int kUvAttribute = 3;
inline constexpr int kJointsAttribute = 4;
inline constexpr int kWeightsAttribute = 5;
inline constexpr int kWorldRowsAttribute = 6;  // three locations, 6..8
inline constexpr int kTintAttribute = 9;       // directly after the rows

}  // namespace stagor
