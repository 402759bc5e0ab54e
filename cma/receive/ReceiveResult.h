#pragma once

namespace CMA_vst_rack_qx {

// Answers of the receive tree and its handlers. The model assistant discards them; they tell
// tests and callers how far a received message got.
constexpr int ReceiveResult_Handled = 1;
// No entry for an address byte, or the end byte F7 is not where the handler expects it.
constexpr int ReceiveResult_NoHandler = 15;
// A handler refused the message's content.
constexpr int ReceiveResult_RefusedContent = 24;
// The message is not valid in the current state.
constexpr int ReceiveResult_RefusedState = 25;
// Used inside the voice-type state tests only: the addressed part holds the other voice type.
constexpr int ReceiveResult_OtherVoiceType = 26;

} // namespace CMA_vst_rack_qx
