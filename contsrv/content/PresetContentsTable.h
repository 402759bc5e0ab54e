#pragma once

#include "contsrv/content/PresetContentInfo.h"
#include "syssrv/modelsrv/ModelLeavesBase.h"

namespace ContSrv_vst_rack_qx {

// A fixed number of preset records in one leaf of the content model. Only the per-record
// conversions are its own; memory, access by index and updates are the leaf array's.
class PresetContentsTable : public ModelSrv_vst_rack_qx::ModelLeavesBase<_PresetContentInfo> {
public:
    PresetContentsTable(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name,
                        unsigned int count);
    ~PresetContentsTable() override;

    // u32 number, u32 flag, then each text as u32 length 32 and its 32 bytes.
    unsigned int encodeChild(EvtSrv_vst_rack_qx::MemoryHolder& holder,
                             const void* element) override;
    // The reverse; a text is cut to 31 characters and always terminated, and a field that runs
    // past the payload fails (22) with the record unchanged.
    unsigned int decodeChild(EvtSrv_vst_rack_qx::MemoryHolder& holder, void* element) override;
    // "number flag name file " with one space after each item.
    unsigned int toStringChild(std::ostringstream& out, const void* element,
                               unsigned int index) override;
    // Reads two decimal numbers and two words (each cut to 31 characters).
    unsigned int fromStringChild(std::istringstream& in, void* element,
                                 unsigned int index) override;
};

} // namespace ContSrv_vst_rack_qx
