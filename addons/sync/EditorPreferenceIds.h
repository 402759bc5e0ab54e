#pragma once

// The editor's behaviour preferences the Setup dialog edits and other dialogs follow.
namespace EditorPreferenceIds {

inline constexpr int kKnobMouse = 517;
inline constexpr int kSliderMouse = 518;
inline constexpr int kKnobGuide = 520;
// 0: notes played on screen carry the velocity of the click; otherwise kVelocity.
inline constexpr int kFixedVelocity = 530;
inline constexpr int kVelocity = 531;
inline constexpr int kIncDec = 540;
inline constexpr int kStartupMode = 567;

} // namespace EditorPreferenceIds
