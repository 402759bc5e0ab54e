#include "bda/table/BulkBlock.h"

#include "bda/common/Diagnostics.h"

#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

namespace {

BDAErr missingExecuter(int line, const char* function) {
    dumpPosition("./BulkBlock", line, function);
    UDebug::dumpError("BulkExecuter is NULL !!!\n");
    return BDAErrChecker::ERROR_ALL;
}

} // namespace

BDAErr BulkBlock::setBulkDumpMessage(const std::uint8_t* data, std::uint32_t length) {
    if (executer_ == nullptr) {
        return missingExecuter(__LINE__, __PRETTY_FUNCTION__);
    }
    executer_->set(*this, type_, index_);
    return executer_->setBulkDumpMessage(data, length);
}

BDAErr BulkBlock::getBulkDumpMessage(BulkDumpMessages& messages) {
    if (executer_ == nullptr) {
        return missingExecuter(__LINE__, __PRETTY_FUNCTION__);
    }
    executer_->set(*this, type_, index_);
    return executer_->getBulkDumpMessage(messages);
}

std::uint8_t BulkBlock::getBulkBlockSize() const {
    return executer_ != nullptr ? static_cast<std::uint8_t>(executer_->getDataSize()) : 0;
}

} // namespace BDA_vst_rack_qx
