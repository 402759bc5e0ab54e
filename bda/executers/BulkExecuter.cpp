/*
 * Converts bulk blocks between message bytes and model parameters. After set has named the block,
 * getBulkDumpMessage dumps it and setBulkDumpMessage receives it; both directions meet in
 * execBulkBlock, which in this class only refuses. For table-driven blocks findScope looks up the
 * models, convertRows walks the rows and convertRow moves one value either way. Effect,
 * audio-input part and master EQ runs have tables of their own, which go through the same walker
 * with a leaf handed in.
 */
#include "bda/executers/BulkExecuter.h"

#include "bda/common/DeviceNumber.h"
#include "bda/common/Diagnostics.h"
#include "bda/executers/SharedRunRows.h"

#include "cma/jobs/JobTools.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/receive/SysExLowBase.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstring>

namespace BDA_vst_rack_qx {

using CMA_vst_rack_qx::JobTools;

namespace {

constexpr const char* SourceName = "BulkExecuter";

// Data bytes are 7-bit: a wider value would end the message on the wire.
constexpr std::uint8_t dataByte(unsigned int value) {
    // Cuts instead of clamping: 0x85 becomes 0x05. An encoding for wider values has to split them
    // before they get here.
    return static_cast<std::uint8_t>(value & 0x7F);
}

// The result of get is not looked at; value starts at zero, so a read that delivers nothing yields
// 0.
template <typename T> T readValue(ModelSrv_vst_rack_qx::ModelParameters<T>& block, unsigned int i) {
    T value{};
    block.setCurrentIndex(i);
    block.get(value, i, false);
    return value;
}

// T is deduced from both the block and the value, so a caller whose value has another type, such
// as a byte for a 16-bit block, must name T.
template <typename T>
void writeValue(ModelSrv_vst_rack_qx::ModelParameters<T>& block, unsigned int i, T value) {
    block.setCurrentIndex(i);
    block.set(value, i, true);
}

// N includes the closing NUL, so a ModelLeafString<21> covers 20 data bytes and a
// ModelLeafString<9> covers 8. The row's arg does not reach this function: it has to equal N - 1,
// or the width tested by rowsFit is not the one used here.
template <unsigned int N>
BDAErr convertName(ModelSrv_vst_rack_qx::ModelLeafString<N>* leaf, std::uint8_t* data,
                   BulkDumpType direction) {
    if (leaf == nullptr) {
        return BDAErrChecker::ERROR_ALL;
    }
    constexpr unsigned int length = N - 1;
    char text[N] = {};
    if (direction == BulkDumpType_Receive) {
        // The copy stops at the first NUL or after length bytes, and text starts zeroed, so it
        // stays terminated even when the data fills the whole field.
        std::memcpy(text, data, strnlen(reinterpret_cast<const char*>(data), length));
        leaf->setToServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf->getRoot(), true);
        return BDAErrChecker::SUCCESS;
    }
    leaf->getFromServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf->getRoot(), false);
    const std::size_t used = strnlen(text, length);
    // The full width is written, so no bytes of a longer earlier name can remain behind a short
    // one. Characters are cut to 7 bits: 0xE9 goes out as 0x69.
    for (std::size_t i = 0; i < length; ++i) {
        data[i] = i < used ? dataByte(static_cast<unsigned char>(text[i])) : 0;
    }
    return BDAErrChecker::SUCCESS;
}

} // namespace

BulkExecuter::BulkExecuter(const BulkExecuterContext& context, std::uint32_t dataLength)
    : jobReceivers_(context.jobReceivers), tools_(context.tools), dataLength_(dataLength),
      settings_(context.settings), current_(context.current) {}

BulkExecuter::~BulkExecuter() = default;

// Has to come before a conversion, since findScope copies type and index into the scope, where
// they select the sections and the element, key or part.
void BulkExecuter::set(const Address& address, std::uint32_t type, std::uint8_t index) {
    address_.setAddress(address);
    type_ = type;
    index_ = index;
}

BDAErr BulkExecuter::getBulkDumpMessage(BulkDumpMessages& messages) {
    // One block makes one message; resizing and clearing drop whatever the caller's list held
    // before.
    messages.resize(1);
    messages[0].clear();
    return getBulkDumpMessageImplement(messages[0]);
}

// buildMessage gets the data length and a callback that fills the data, which keeps the conversion
// apart from the message around it.
BDAErr BulkExecuter::getBulkDumpMessageImplement(BulkDumpMessage& message) {
    return buildMessage(message, dataLength_, [this](std::uint8_t* data) {
        return execBulkBlock(data, dataLength_, BulkDumpType_Dump);
    });
}

// length is the received one, not dataLength_, so comparing the two falls to execBulkBlock.
BDAErr BulkExecuter::setBulkDumpMessage(const std::uint8_t* data, std::uint32_t length) {
    // Receiving only reads the data.
    return execBulkBlock(const_cast<std::uint8_t*>(data), length, BulkDumpType_Receive);
}

BDAErr BulkExecuter::execBulkBlock(std::uint8_t*, std::uint32_t, BulkDumpType) {
    return BDAErrChecker::ERROR_ALL;
}

// data is the first byte of the run, not of the block, as the run's row offsets count from there.
// Its rows have no locator and take the leaf given here, so the empty scope goes unread. The run's
// table must not hold an EffectRun row itself, because convertRow would then call back into this
// method without end.
BDAErr BulkExecuter::execBulkBlockFx(ModelSrv_vst_rack_qx::ModelParameters<std::uint16_t>* block,
                                     std::uint8_t* data, BulkDumpType direction) {
    if (block == nullptr) {
        return BDAErrChecker::ERROR_ALL;
    }
    convertRows(effectRunRows, BlockScope{}, ParamLeaf{.p16 = block}, data, direction);
    return BDAErrChecker::SUCCESS;
}

BDAErr BulkExecuter::execBulkBlockPartAd(ModelSrv_vst_rack_qx::ModelParameters<std::uint8_t>* block,
                                         std::uint8_t* data, BulkDumpType direction) {
    if (block == nullptr) {
        return BDAErrChecker::ERROR_ALL;
    }
    convertRows(partAdRunRows, BlockScope{}, ParamLeaf{.p8 = block}, data, direction);
    return BDAErrChecker::SUCCESS;
}

BDAErr
BulkExecuter::execBulkBlockCommonMeq(ModelSrv_vst_rack_qx::ModelParameters<std::uint8_t>* block,
                                     std::uint8_t* data, BulkDumpType direction) {
    if (block == nullptr) {
        return BDAErrChecker::ERROR_ALL;
    }
    convertRows(meqRunRows, BlockScope{}, ParamLeaf{.p8 = block}, data, direction);
    return BDAErrChecker::SUCCESS;
}

// Appends just the bytes that writeStatus reports: five on success, two when the device number is
// off. The message has grown in the second case too, so the result decides whether it is usable.
BDAErr BulkExecuter::setBulkDumpStatus(BulkDumpMessage& message) {
    std::uint8_t head[5];
    std::uint32_t written = 0;
    const BDAErr result = writeStatus(head, written);
    message.insert(message.end(), head, head + written);
    return result;
}

// head needs room for five bytes. written is already 2 when the device number is asked for, so the
// count is right on the early return as well.
BDAErr BulkExecuter::writeStatus(std::uint8_t* head, std::uint32_t& written) {
    head[0] = 0xF0;
    head[1] = 0x43;
    written = 2;
    std::uint8_t device = 0;
    if (Utility_vst_rack_qx::getDeviceNumber(*tools_, &device) ==
        Utility_vst_rack_qx::DeviceNumber_Off) {
        return BDAErrChecker::ERROR_ALL;
    }
    head[2] = device;
    head[3] = 0x7F;
    head[4] = 0x03;
    written = 5;
    return BDAErrChecker::SUCCESS;
}

void BulkExecuter::reportCreateError() {
    dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
    UDebug::dumpError("Bulk create Error !!!\n");
}

BDAErr BulkExecuter::execParam(ModelSrv_vst_rack_qx::ModelLeafString<21>* leaf, std::uint8_t* data,
                               BulkDumpType direction) {
    return convertName(leaf, data, direction);
}

BDAErr BulkExecuter::execParam(ModelSrv_vst_rack_qx::ModelLeafString<9>* leaf, std::uint8_t* data,
                               BulkDumpType direction) {
    return convertName(leaf, data, direction);
}

// Fills in only the models that needs asks for; the others stay null. It returns false at the
// first one missing, and the scope may then be partly filled, so it must not be used.
bool BulkExecuter::findScope(unsigned int needs, BlockScope& scope) const {
    JobTools& jobs = *tools_;
    const bool live = settings_->serverModel;
    // Dereferenced anew for each block, so a block works on the temporary model that is current at
    // this moment.
    CMA_vst_rack_qx::TemporaryCoreModel* temporary = *current_;
    scope.tools = tools_;
    scope.type = type_;
    scope.index = index_;
    scope.voicePart = settings_->voicePartNum;
    // Need_Element alone is enough to fetch the voice, because the element is reached through it.
    if ((needs & (Need_Voice | Need_Element)) != 0) {
        // The live lookup keeps the low four bits, so part number 18 selects voice 2; the
        // temporary lookup gets the number as it stands.
        scope.voice = live ? jobs.voiceOf(scope.voicePart & 0x0F)
                           : jobs.getTemporaryVoiceModel(temporary, scope.voicePart);
        if (scope.voice == nullptr ||
            ((needs & Need_Element) != 0 && scope.voice->element(scope.index) == nullptr)) {
            return false;
        }
    }
    if ((needs & (Need_Multi | Need_MultiPart)) != 0) {
        scope.multi = live ? jobs.multiModel() : jobs.getTemporaryMultiModel(temporary);
        if (scope.multi == nullptr ||
            ((needs & Need_MultiPart) != 0 && scope.multi->part(scope.index) == nullptr)) {
            return false;
        }
    }
    if ((needs & (Need_Arpeggio | Need_ArpeggioPart | Need_ArpeggioIndexPart)) != 0) {
        scope.arpeggio = live ? jobs.arpeggioModel() : jobs.getTemporaryArpeggioModel(temporary);
        // The two part needs differ in their number: one uses the shared voice part, the other the
        // block's index. The null test comes first because both go through the pointer.
        if (scope.arpeggio == nullptr ||
            ((needs & Need_ArpeggioPart) != 0 &&
             scope.arpeggio->part(scope.voicePart) == nullptr) ||
            ((needs & Need_ArpeggioIndexPart) != 0 &&
             scope.arpeggio->part(scope.index) == nullptr)) {
            return false;
        }
    }
    if ((needs & (Need_System | Need_LiveSystem)) != 0) {
        // Need_LiveSystem wins over the server-model switch, even when Need_System is set as well.
        scope.system = live || (needs & Need_LiveSystem) != 0
                           ? jobs.systemModel()
                           : jobs.getTemporarySystemModel(temporary);
        if (scope.system == nullptr) {
            return false;
        }
    }
    return true;
}

void BulkExecuter::convertRows(std::span<const LayoutRow> rows, const BlockScope& scope,
                               const ParamLeaf& given, std::uint8_t* data, BulkDumpType direction) {
    for (const LayoutRow& row : rows) {
        // A section's onlyForType is not seen here, so the caller must pass only the rows that
        // apply to the block type.
        convertRow(row, row.locate != nullptr ? row.locate(scope) : given, data, direction);
    }
}

// Offsets are not checked here: the caller must supply data that covers the rows, as layoutFits
// and the length comparison ensure for a layout. A row that needs a leaf and finds none is passed
// over without an error; when dumping, its bytes keep the zeros of the buffer.
void BulkExecuter::convertRow(const LayoutRow& row, const ParamLeaf& leaf, std::uint8_t* data,
                              BulkDumpType direction) {
    std::uint8_t* bytes = data + row.offset;
    const bool receive = direction == BulkDumpType_Receive;
    switch (row.encoding) {
    case Encoding::Byte:
        // An 8-bit leaf is tried first. A 16-bit leaf also travels as a single byte here, so a
        // dump carries only its low seven bits: 300 would go out as 44.
        if (leaf.p8 != nullptr) {
            if (receive) {
                writeValue<std::uint8_t>(*leaf.p8, row.index, bytes[0]);
            } else {
                bytes[0] = dataByte(readValue(*leaf.p8, row.index));
            }
        } else if (leaf.p16 != nullptr) {
            if (receive) {
                writeValue<std::uint16_t>(*leaf.p16, row.index, bytes[0]);
            } else {
                bytes[0] = dataByte(readValue(*leaf.p16, row.index));
            }
        }
        return;
    case Encoding::Pair8:
        if (leaf.p8 == nullptr) {
            return;
        }
        if (receive) {
            writeValue(*leaf.p8, row.index,
                       CMA_vst_rack_qx::SysExLowBase::convert8From2byte(bytes));
        } else {
            // The top bit travels alone in the first byte: 200 goes out as 1 and 72, and 1 * 128 +
            // 72 gives 200 again.
            const std::uint8_t value = readValue(*leaf.p8, row.index);
            bytes[0] = dataByte(value >> 7);
            bytes[1] = dataByte(value);
        }
        return;
    case Encoding::Pair14:
        if (leaf.p16 == nullptr) {
            return;
        }
        if (receive) {
            writeValue(*leaf.p16, row.index,
                       CMA_vst_rack_qx::SysExLowBase::convert16From2byte(bytes));
        } else {
            // 1000 goes out as 7 and 104, since 7 * 128 + 104 is 1000. Two 7-bit bytes reach
            // 16383; bits above that are dropped.
            const std::uint16_t value = readValue(*leaf.p16, row.index);
            bytes[0] = dataByte(value >> 7);
            bytes[1] = dataByte(value);
        }
        return;
    case Encoding::Bit:
        if (leaf.p8 == nullptr) {
            return;
        }
        if (receive) {
            writeValue<std::uint8_t>(*leaf.p8, row.index, (bytes[0] >> row.arg) & 1);
        } else if (readValue(*leaf.p8, row.index) == 1) {
            bytes[0] = static_cast<std::uint8_t>(bytes[0] | (1u << row.arg));
        }
        return;
    case Encoding::Name:
        if (leaf.name21 != nullptr) {
            execParam(leaf.name21, bytes, direction);
        } else if (leaf.name9 != nullptr) {
            execParam(leaf.name9, bytes, direction);
        }
        return;
    case Encoding::Constant:
        if (!receive) {
            bytes[0] = dataByte(row.arg);
        }
        return;
    case Encoding::DumpByte:
        if (!receive && leaf.p8 != nullptr) {
            bytes[0] = dataByte(readValue(*leaf.p8, row.index));
        }
        return;
    case Encoding::NibblePair:
        if (leaf.p8 == nullptr) {
            return;
        }
        if (receive) {
            writeValue(*leaf.p8, row.index,
                       static_cast<std::uint8_t>(((bytes[0] & 0x0F) << 4) | (bytes[1] & 0x0F)));
        } else {
            // 0xA7 goes out as 0x0A and 0x07. Receiving masks both bytes, so stray upper bits
            // cannot spill into the other nibble.
            const std::uint8_t value = readValue(*leaf.p8, row.index);
            bytes[0] = dataByte(value >> 4);
            bytes[1] = dataByte(value & 0x0F);
        }
        return;
    case Encoding::NibbleQuad:
        if (leaf.p16 == nullptr) {
            return;
        }
        if (receive) {
            // The first byte needs no mask: the cast to 16 bits drops whatever its shift pushes
            // above bit 15. The bytes 1, 2, 3, 4 give 0x1234.
            writeValue(*leaf.p16, row.index,
                       static_cast<std::uint16_t>((bytes[0] << 12) | ((bytes[1] & 0x0F) << 8) |
                                                  ((bytes[2] & 0x0F) << 4) | (bytes[3] & 0x0F)));
        } else {
            const std::uint16_t value = readValue(*leaf.p16, row.index);
            bytes[0] = dataByte(value >> 12);
            bytes[1] = dataByte((value >> 8) & 0x0F);
            bytes[2] = dataByte((value >> 4) & 0x0F);
            bytes[3] = dataByte(value & 0x0F);
        }
        return;
    // bytes already points at the start of the run, as the run methods expect. Their result is
    // dropped, so a null leaf leaves the run unconverted, as it does for a single value.
    case Encoding::EffectRun:
        execBulkBlockFx(leaf.p16, bytes, direction);
        return;
    case Encoding::PartAdRun:
        execBulkBlockPartAd(leaf.p8, bytes, direction);
        return;
    case Encoding::MeqRun:
        execBulkBlockCommonMeq(leaf.p8, bytes, direction);
        return;
    }
}

} // namespace BDA_vst_rack_qx
