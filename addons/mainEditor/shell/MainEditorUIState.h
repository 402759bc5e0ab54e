#pragma once

#include "addons/mainEditor/shell/KeepState.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

// The main window's saved state as the host stores it with its editor windows: 92 bytes in the
// machine's byte order. The block comes back from outside (a host's saved session), so reading
// it checks its size and every field that selects something against the values it may hold.
struct MainEditorUIState {
    static constexpr int kSize = 92;
    static constexpr int kTreeOffset = 36;
    static constexpr int kTreeSize = 52;
    static constexpr int kKeyboardOffset = 88;
    static constexpr int kKeyboardSize = 4;

    bool editScreen = false;
    std::int32_t currentTab = 1;
    std::int32_t partTabKind = 1;
    std::int32_t audioInputTabKind = 2;
    std::int32_t selectPart = 0;
    std::int32_t selectAudioInputPart = 0;
    std::int32_t voiceLibraryState = 0;
    std::int32_t arpeggioLibraryState = 0;
    std::int32_t waveLibraryState = 0;
    // The tree panel's 52 bytes, its current tree first (0 multi common, 1 part, 2 audio input).
    KeepState tree = KeepState(kTreeSize, '\0');
    // The keyboard panel's byte (1: MIDI monitor on) and its padding.
    KeepState keyboard = KeepState(kKeyboardSize, '\0');

    QByteArray toBytes() const;
    // Nothing for a block of another size, a screen flag other than 0 or 1, a tab other than 1
    // or 2, kinds other than the tab's own two, a part above 15, an audio-input part above 1, or
    // a current tree other than 0 to 2.
    static std::optional<MainEditorUIState> fromBytes(const QByteArray& bytes);
};
