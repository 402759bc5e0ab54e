#include "bda/table/Address.h"

#include "bda/table/BulkBlockType.h"

namespace BDA_vst_rack_qx {

namespace {
constexpr std::uint8_t FooterHigh = 0x0F;
}

bool HeaderAddress::isCorrectFooter(const Address& footer) const {
    return footer.isSameAddress(FooterHigh, getMidAddress(), getLoAddress());
}

bool HeaderAddress::isNVoiceHeader() const {
    return type_ >= BulkBlockType_HeaderPresetVoice && type_ <= BulkBlockType_HeaderEditVoice;
}

bool HeaderAddress::isDVoiceHeader() const {
    return type_ >= BulkBlockType_HeaderPresetDrum && type_ <= BulkBlockType_HeaderEditDrum;
}

bool HeaderAddress::isMultiHeader() const {
    return type_ == BulkBlockType_HeaderMulti;
}

bool HeaderAddress::isVoiceEditForMixPartHeader() const {
    return type_ == BulkBlockType_HeaderPartVoice;
}

bool HeaderAddress::isMixVoiceHeader() const {
    return type_ == BulkBlockType_HeaderMixingVoice;
}

} // namespace BDA_vst_rack_qx
