#pragma once

// Editor parameters the bridge writes beside those of EditorValues.
namespace BridgeAddresses {

// The part selected on the instrument's side.
inline constexpr short kPartSoloParam8 = 15;
inline constexpr short kCurrentSelectPart = 1;

} // namespace BridgeAddresses
