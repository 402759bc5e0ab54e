#pragma once

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

#include <QColor>

#include <array>

// The main window's own constants: the addresses it writes and follows, its messages and the
// shortcuts it installs.

// The instrument's current part, "kPartSoloParam8/kCurrentSelectPart".
inline constexpr short kInstrumentPartElement = 15;
inline constexpr short kInstrumentCurrentPart = 1;
// The edit flags: "00kEditFlag/kAll" of the whole data, "FEkEditFlag/kVoice" of a part's voice.
inline constexpr short kEditFlagElement = 215;
inline constexpr short kEditFlagAll = 1;
inline constexpr short kEditFlagVoice = 4;
// The selection parameters of kEditorState.
inline constexpr short kEditorSelectTab = 5;
inline constexpr short kEditorSelectPartBar = 6;
inline constexpr short kEditorSelectADhBusPartBar = 7;
inline constexpr short kEditorSelectPart = 8;
inline constexpr short kEditorSelectADhBusPart = 9;

// What makes the selected part's voice a drum voice: its type first.
inline constexpr std::array<const char*, 3> kVoiceTypeAddresses = {
    "FEkVoiceCommon/kType", "FEkMultiPartVoice/kBankSelectMsb", "FEkMultiPartVoice/kBankSelectLsb"};

inline const QColor kEditFrameColor{51, 51, 51, 255};
// Enough for every image of the add-on several times over.
inline constexpr int kPixmapCacheKilobytes = 64 * 1024;
inline constexpr int kInitialErrorMs = 5000;

inline constexpr const char* MultiCompareMessage = "Mixing Compare";
inline constexpr const char* VoiceCompareMessage = "Voice Compare";
inline constexpr const char* AudioPortError = "No Audio Port Connection";
inline constexpr const char* EditorPortError = "Port Open Error";

// The window title of every entry; the standalone host drops every "VST" from it.
inline constexpr const char* kEditorTitle = "KORAL-RACK QX Editor VST";
inline constexpr const char* PluginType = "VST_";
inline constexpr const char* ManualFileName = "RACKQX";
// The translation context of the host menus' texts, and that of the voice initialise item.
inline constexpr const char* kMenuContext = "mainEditorAddOn";
inline constexpr const char* TranslateMenuContext = "CEventFilter";

inline constexpr const char* MenuItemEdit = "&Edit";
inline constexpr const char* MenuItemHelp = "&Help";
inline constexpr const char* MenuItemUndo = "&Undo";
inline constexpr const char* MenuItemRedo = "&Redo";
inline constexpr const char* MenuItemCopy = "&Copy";
inline constexpr const char* MenuItemPaste = "&Paste";
inline constexpr const char* MenuItemMultiCompare = "&Mixing Compare";
inline constexpr const char* MenuItemVoiceCompare = "&Voice Compare";
inline constexpr const char* MenuItemMidiReset = "MI&DI Reset";
inline constexpr const char* MenuItemManual = "&Manual";
// Items of other add-ons in the Edit menu that the mode shows, hides or renames.
inline constexpr const char* MenuItemMultiInitialize = "&Initialize Current Mixing...";
inline constexpr const char* MenuItemMultiStore = "Store Mixing";
inline constexpr const char* MenuItemVoiceInitializeVoiceMode = "I&nitialize Current Voice...";
inline constexpr const char* MenuItemVoiceInitializeMultiMode = "I&nitialize Current Part Voice...";
// Where the Edit menu holds them when every add-on is present (separators counted): the first
// guess before they are looked for by their texts.
inline constexpr int kMultiInitializePosition = 6;
inline constexpr int kVoiceInitializePosition = 7;
inline constexpr int kGlobalStorePosition = 9;
inline constexpr int kMultiStorePosition = 10;
inline constexpr int kVoiceStorePosition = 11;
inline constexpr int kMultiComparePosition = 13;
inline constexpr int kVoiceComparePosition = 14;

struct WindowShortcut {
    const char* keys;
    void (MainEditorIEditorExtensions::*slot)();
};
extern const std::array<WindowShortcut, 14> kWindowShortcuts;
