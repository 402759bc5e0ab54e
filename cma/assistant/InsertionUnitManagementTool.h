#pragma once

#include <map>

namespace CMA_vst_rack_qx {

// The instrument's insertion-effect units: how many there are, the free marker, and the
// tone-generator codes by which a unit's parameters and switch are addressed.
inline constexpr unsigned int InsertionUnitSum = 8;
inline constexpr unsigned int InsertionUnitFree = 127;
inline constexpr unsigned char tgiEffectInsParamUnitNumber[InsertionUnitSum] = {0, 1, 2, 3,
                                                                                4, 5, 6, 7};
inline constexpr unsigned char tgiEffectInsSwitchUnitNumber[InsertionUnitSum] = {0, 1, 2, 3,
                                                                                 4, 5, 6, 7};

// Which insertion-effect unit serves which multi part: a map from unit to part, where a free
// unit maps to the free marker. The code tables are not owned and must hold one entry per unit.
class InsertionUnitManagementTool : public std::map<unsigned char, unsigned int> {
public:
    // Every unit 0 to count - 1 starts free.
    InsertionUnitManagementTool(const unsigned char* parameterCodes,
                                const unsigned char* switchCodes, unsigned int count,
                                unsigned int freeMarker);
    virtual ~InsertionUnitManagementTool() = default;

    unsigned int sum() const { return count_; }
    unsigned int freeMarker() const { return freeMarker_; }
    // The tone-generator codes of unit; 0 for a unit beyond the last.
    unsigned char tgiParameterCode(unsigned char unit) const;
    unsigned char tgiSwitchCode(unsigned char unit) const;

    // The lowest unit that serves part (seekUsed) or is free (seekUnUsed): true with unit set to
    // it, or false with unit set to the unit count.
    bool seekUsed(unsigned int part, unsigned char& unit) const;
    bool seekUnUsed(unsigned char& unit) const;
    // Assigns unit to part, replacing its previous part; the free marker frees the unit. A unit
    // beyond the last is ignored.
    void use(unsigned char unit, unsigned int part);
    // The part unit serves: the free marker when it is free or beyond the last.
    unsigned int seekPart(unsigned char unit) const;

private:
    bool seek(unsigned int part, unsigned char& unit) const;

    const unsigned char* parameterCodes_;
    const unsigned char* switchCodes_;
    unsigned int count_;
    unsigned int freeMarker_;
};

} // namespace CMA_vst_rack_qx
