/*
 * Writes and reads presets that refer to a voice by bank and program instead of carrying its data.
 * Saving runs in a fixed order, from header through the two chunks and optional meta information
 * to the chunk list, and stops at the first step that fails. Loading starts at the controller
 * chunk's contents, not at the file header.
 */
#include "vst/plugin/presets/VstJ5vPreset.h"

#include "platform/vst3/base/StreamIO.h"
#include "vst/plugin/presets/PresetMarker.h"

namespace Steinberg::Vst {

VstJ5vPreset::VstJ5vPreset(IBStream* stream) : PresetFile(stream), stream_(stream) {}

bool VstJ5vPreset::storeComponentPresetData() {
    return beginChunk(Chunk::ComponentState) && endChunk();
}

bool VstJ5vPreset::storeEditControllerPresetData(int32 bank, int32 program) {
    return beginChunk(Chunk::ControllerState) &&
           StreamIO::writeInt32(*stream_, PresetMarker::kVoicePreset) &&
           StreamIO::writeInt32(*stream_, bank) && StreamIO::writeInt32(*stream_, program) &&
           endChunk();
}

bool VstJ5vPreset::savePreset(const FUID& classId, int32 bank, int32 program, const char* xml,
                              int32 xmlSize) {
    if (!writeHeader(classId) || !storeComponentPresetData() ||
        !storeEditControllerPresetData(bank, program))
        return false;
    if (xml && !writeMetaInfo(xml, xmlSize))
        return false;
    return writeChunkList();
}

bool VstJ5vPreset::loadPreset(int32& bank, int32& program) {
    bank = program = -1;
    if (!stream_)
        return false;
    // A read that fails gives an empty optional, which never equals the marker, so a stream that
    // is too short also ends here.
    const auto marker = StreamIO::readInt32(*stream_);
    if (marker != PresetMarker::kVoicePreset)
        return false;
    const auto readBank = StreamIO::readInt32(*stream_);
    // The program is read only after the bank was, so a program that is present means readBank can
    // be dereferenced too.
    const auto readProgram = readBank ? StreamIO::readInt32(*stream_) : std::nullopt;
    if (!readProgram || *readBank < 0 || *readBank > kLastBank || *readProgram < 0 ||
        *readProgram > kLastProgram)
        return false;
    bank = *readBank;
    program = *readProgram;
    return true;
}

bool VstJ5vPreset::isJ5vPreset(IBStream* stream) {
    return PresetMarker::peek(stream) == PresetMarker::kVoicePreset;
}

} // namespace Steinberg::Vst
