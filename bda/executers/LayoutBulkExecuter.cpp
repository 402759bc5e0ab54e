#include "bda/executers/LayoutBulkExecuter.h"

#include "bda/common/Diagnostics.h"

#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

BDAErr refuseMissingModel(const char* source) {
    dumpPosition(source, __LINE__, __PRETTY_FUNCTION__);
    UDebug::dumpError("Temporary Model is NULL !!!\n");
    return BDAErrChecker::ERROR_ALL;
}

LayoutBulkExecuter::LayoutBulkExecuter(const BulkExecuterContext& context,
                                       const BlockLayout& layout)
    : BulkExecuter(context, layout.length), layout_(layout) {}

BDAErr LayoutBulkExecuter::execBulkBlock(std::uint8_t* data, std::uint32_t length,
                                         BulkDumpType direction) {
    BlockScope scope;
    if (!findScope(layout_.needs, scope)) {
        return refuseMissingModel(layout_.source);
    }
    if (layout_.check != nullptr) {
        const BDAErr checked = layout_.check(scope, layout_.source);
        if (BDAErrChecker::isError(checked)) {
            return checked;
        }
    }
    if (length != layout_.length) {
        dumpPosition(layout_.source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("Wrong data length. (%s): Correct = [%02x], Data = [%02x]\n",
                          layout_.label, layout_.length, length);
        return layout_.lengthError;
    }
    if (layout_.rules != nullptr) {
        layout_.rules(scope, false);
    }
    if (layout_.before != nullptr) {
        layout_.before(scope, data, direction);
    }
    for (const LayoutSection& section : layout_.sections) {
        if (section.onlyForType == 0 || section.onlyForType == scope.type) {
            convertRows(section.rows, scope, ParamLeaf{}, data, direction);
        }
    }
    if (layout_.after != nullptr) {
        layout_.after(scope, data, direction);
    }
    if (layout_.rules != nullptr) {
        layout_.rules(scope, true);
    }
    return layout_.done;
}

} // namespace BDA_vst_rack_qx
