#pragma once

// What the standalone host says of itself and the names it looks for.
namespace VSTW {

// The host's identity, which makes the plug-in treat it as the standalone host.
inline constexpr char16_t kHostName[] = u"Standalone";
inline constexpr char16_t kHostVersion[] = u"Version 1.6.6";
inline constexpr char16_t kHostBuild[] = u"Build 28";

// The plug-in bundle, and the only class version of it this host runs.
inline constexpr const char* kBundleName = "KORAL-RACK QX.vst3";
inline constexpr const char* kRequiredClassVersion = "1.6.6";
inline constexpr const char* kAudioModuleCategory = "Audio Module Class";

inline constexpr const char* kWindowTitle = "KORAL-RACK QX Editor";
inline constexpr const char* kOpenErrorText = "Editor Open Error.";

// The editor's own settings (user scope), where the window's last position is kept.
inline constexpr const char* kSettingsOrganisation = "Orvane";
inline constexpr const char* kSettingsApplication = "KoralRackQxEditor";
inline constexpr const char* kWindowXKey = "/Standalone/WindowX";
inline constexpr const char* kWindowYKey = "/Standalone/WindowY";

} // namespace VSTW
