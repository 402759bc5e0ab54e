#pragma once

#include "cma/send/UpdaterToSendBulkMeassage.h"
#include "cma/send/voice/VoiceConvertUpdater.h"

namespace CMA_vst_rack_qx {

// The insertion connection of a voice (its 8-bit insertion block). Its tone-generator entry
// goes to the insertion unit the part holds (none when it holds none). Outside a tone-generator
// bulk a connection of 2 or less re-sends both insertion blocks A and B to the tone generator in
// the new order, under change origin GroupId_Derived (no parameter changes).
class EffectInsertionParam8ConvertUpdater
    : public VoiceTgConvertUpdater<UpdaterToSendBulkMeassage<unsigned char, 1>, unsigned char> {
public:
    using VoiceTgConvertUpdater::VoiceTgConvertUpdater;

    static constexpr unsigned int ConnectTypeIndex = 0;
    static constexpr unsigned char LastResentConnectType = 2;

protected:
    void execUpdate(Part* part, const unsigned char& value, unsigned int index) override;
    bool drawUpTgIParameterCode(Part* part, unsigned char value, unsigned int index) override;

    void updateToConnectType(Part* part, unsigned char value);
};

} // namespace CMA_vst_rack_qx
