#pragma once

// The messages the edit controller sends the audio component, and their attributes.
namespace ConnectionMessages {

// Binary attribute: the 8 bytes of the controller's connect object pointer.
inline constexpr const char* kConnect = "VST_CONNECT_MESSAGE_ID";
inline constexpr const char* kConnectBinary = "VST_CONNECT_BINARY_ID";
inline constexpr const char* kDisconnect = "VST_DISCONNECT_MESSAGE_ID";
inline constexpr const char* kDisconnectBinary = "VST_DISCONNECT_BINARY_ID";
// Integer attribute: 1 when the host passes UTF-16 text.
inline constexpr const char* kUnicodeHost = "VST_ISUNICODE_HOST_MESSAGE_ID";
inline constexpr const char* kUnicodeHostBinary = "VST_ISUNICODE_HOST_BINARY_ID";

} // namespace ConnectionMessages
