/*
 * Converts the window's saved state to and from a block of fixed layout. toBytes writes each field
 * at its offset, and fromBytes reads the same offsets back, so both must change together. A block
 * is accepted whole or refused whole, so the caller never gets a partly restored state.
 */
#include "addons/mainEditor/shell/MainEditorUIState.h"

#include <cstring>

namespace {

// Byte 0 holds the screen flag and bytes 1 to 3 stay zero. Eight 4-byte words fill 4 to 35, the
// tree follows at 36 and the keyboard at 88, which ends at 92. Moving an offset would misread
// blocks already stored.
constexpr int kCurrentTabOffset = 4;
constexpr int kPartTabKindOffset = 8;
constexpr int kADhBusTabKindOffset = 12;
constexpr int kSelectPartOffset = 16;
constexpr int kSelectADhBusPartOffset = 20;
constexpr int kVoiceLibraryOffset = 24;
constexpr int kArpeggioLibraryOffset = 28;
constexpr int kWaveLibraryOffset = 32;

// memcpy works at any alignment. The offset is not checked here, so fromBytes compares the size
// before it reads.
std::int32_t wordAt(const QByteArray& bytes, int offset) {
    std::int32_t word = 0;
    std::memcpy(&word, bytes.constData() + offset, sizeof word);
    return word;
}

void putWord(QByteArray& bytes, int offset, std::int32_t word) {
    std::memcpy(bytes.data() + offset, &word, sizeof word);
}

bool within(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

} // namespace

QByteArray MainEditorUIState::toBytes() const {
    QByteArray bytes(kSize, '\0');
    bytes[0] = editScreen ? 1 : 0;
    putWord(bytes, kCurrentTabOffset, currentTab);
    putWord(bytes, kPartTabKindOffset, partTabKind);
    putWord(bytes, kADhBusTabKindOffset, audioInputTabKind);
    putWord(bytes, kSelectPartOffset, selectPart);
    putWord(bytes, kSelectADhBusPartOffset, selectAudioInputPart);
    putWord(bytes, kVoiceLibraryOffset, voiceLibraryState);
    putWord(bytes, kArpeggioLibraryOffset, arpeggioLibraryState);
    putWord(bytes, kWaveLibraryOffset, waveLibraryState);
    // Cut or padded to exactly 52 bytes, because replace with another length would shift the
    // keyboard bytes and change the block's size, which fromBytes then refuses.
    bytes.replace(kTreeOffset, kTreeSize, tree.left(kTreeSize).leftJustified(kTreeSize, '\0'));
    bytes.replace(kKeyboardOffset, kKeyboardSize,
                  keyboard.left(kKeyboardSize).leftJustified(kKeyboardSize, '\0'));
    return bytes;
}

std::optional<MainEditorUIState> MainEditorUIState::fromBytes(const QByteArray& bytes) {
    if (bytes.size() != kSize)
        return std::nullopt;
    MainEditorUIState state;
    const char screen = bytes.at(0);
    state.currentTab = wordAt(bytes, kCurrentTabOffset);
    state.partTabKind = wordAt(bytes, kPartTabKindOffset);
    state.audioInputTabKind = wordAt(bytes, kADhBusTabKindOffset);
    state.selectPart = wordAt(bytes, kSelectPartOffset);
    state.selectAudioInputPart = wordAt(bytes, kSelectADhBusPartOffset);
    // The tree's block is otherwise passed on as it is; only its first word, the current tree, is
    // checked here.
    const std::int32_t currentTree = wordAt(bytes, kTreeOffset);
    // The audio-input kind is compared with 0 and 2 one by one, since a range of 0 to 2 would let
    // in 1, which only the part tab uses.
    if ((screen != 0 && screen != 1) || !within(state.currentTab, 1, 2) ||
        !within(state.partTabKind, 0, 1) ||
        (state.audioInputTabKind != 0 && state.audioInputTabKind != 2) ||
        !within(state.selectPart, 0, 15) || !within(state.selectAudioInputPart, 0, 1) ||
        !within(currentTree, 0, 2))
        return std::nullopt;
    state.editScreen = screen == 1;
    state.voiceLibraryState = wordAt(bytes, kVoiceLibraryOffset);
    state.arpeggioLibraryState = wordAt(bytes, kArpeggioLibraryOffset);
    state.waveLibraryState = wordAt(bytes, kWaveLibraryOffset);
    state.tree = bytes.mid(kTreeOffset, kTreeSize);
    state.keyboard = bytes.mid(kKeyboardOffset, kKeyboardSize);
    return state;
}
