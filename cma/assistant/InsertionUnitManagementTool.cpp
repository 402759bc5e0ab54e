#include "cma/assistant/InsertionUnitManagementTool.h"

namespace CMA_vst_rack_qx {

InsertionUnitManagementTool::InsertionUnitManagementTool(const unsigned char* parameterCodes,
                                                         const unsigned char* switchCodes,
                                                         unsigned int count,
                                                         unsigned int freeMarker)
    // Units are numbered by a byte, and a failed search answers the count in one.
    : parameterCodes_(parameterCodes), switchCodes_(switchCodes), count_(count > 255 ? 255 : count),
      freeMarker_(freeMarker) {
    for (unsigned int unit = 0; unit < count_; ++unit)
        emplace(static_cast<unsigned char>(unit), freeMarker_);
}

unsigned char InsertionUnitManagementTool::tgiParameterCode(unsigned char unit) const {
    return unit < count_ && parameterCodes_ != nullptr ? parameterCodes_[unit] : 0;
}

unsigned char InsertionUnitManagementTool::tgiSwitchCode(unsigned char unit) const {
    return unit < count_ && switchCodes_ != nullptr ? switchCodes_[unit] : 0;
}

bool InsertionUnitManagementTool::seek(unsigned int part, unsigned char& unit) const {
    for (unsigned int u = 0; u < count_; ++u) {
        if (seekPart(static_cast<unsigned char>(u)) == part) {
            unit = static_cast<unsigned char>(u);
            return true;
        }
    }
    unit = static_cast<unsigned char>(count_);
    return false;
}

bool InsertionUnitManagementTool::seekUsed(unsigned int part, unsigned char& unit) const {
    return seek(part, unit);
}

bool InsertionUnitManagementTool::seekUnUsed(unsigned char& unit) const {
    return seek(freeMarker_, unit);
}

void InsertionUnitManagementTool::use(unsigned char unit, unsigned int part) {
    if (unit < count_)
        (*this)[unit] = part;
}

unsigned int InsertionUnitManagementTool::seekPart(unsigned char unit) const {
    const auto found = find(unit);
    return found != end() ? found->second : freeMarker_;
}

} // namespace CMA_vst_rack_qx
