/*
 * Receives, stores and sends whole contents (voices, multis, system) as file dumps. Received dumps
 * are first collected in pending_, one buffer per content, and reach the content service when a
 * message with the store address arrives. The store may remove mixing voices first, then writes
 * the buffers in their order of arrival, has the content tables rewritten and syncs once at the
 * end. A request goes the other way: the content's name and file are read, packed to 7 bits and
 * framed as a message. The scratch members (name_, plain_, path_) are shared by both directions,
 * so each step must use their contents before the next one refills them.
 */
#include "bda/blocks/filedump/BulkExecuterFileDump.h"

#include "bda/blocks/filedump/FileDumpPacking.h"
#include "bda/common/Diagnostics.h"
#include "bda/table/BulkBlockType.h"

#include "cma/jobs/JobTools.h"
#include "cma/jobs/VoiceContentJudges.h"
#include "cma/model/TemporaryCoreModel.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/OpenMode.h"
#include "syssrv/evtsrv/UDebug.h"

#include <algorithm>
#include <new>

namespace BDA_vst_rack_qx {

using namespace ContSrv_vst_rack_qx;

namespace {

constexpr const char* Source = "BulkExecuterFileDump.cpp";
// A high address byte of this value means a command and no content: on reception it starts the
// store, and in a dump it gives a message without payload.
constexpr std::uint8_t StoreCommandHigh = 0x11;
constexpr std::uint8_t StoreRemovingMixingVoices = 1;
constexpr unsigned int Multis = 128;
// The payload's two lengths.
constexpr std::uint32_t LengthBytes = 2;

// The text is passed as an argument to "%s", so a percent sign in it is printed and not taken as a
// format.
void report(int line, const char* function, const char* text) {
    dumpPosition(Source, line, function);
    UDebug::dumpError("%s", text);
}

bool succeeded(unsigned int result) {
    return result == ContSrvResult_Success;
}
// Success, or nothing there to change.
bool passed(unsigned int result) {
    return result == ContSrvResult_Success || result == ContSrvResult_BadArgument;
}

// Preset and GM types are missing here although the functions below can address them: they can be
// requested, but a received one is refused.
bool receivable(std::uint32_t type) {
    switch (type) {
    case BulkBlockType_FileDumpUserVoice:
    case BulkBlockType_FileDumpUserDrum:
    case BulkBlockType_FileDumpMixingVoice:
    case BulkBlockType_FileDumpMultiMixingVoice:
    case BulkBlockType_FileDumpMulti:
    case BulkBlockType_FileDumpSystem:
        return true;
    default:
        return false;
    }
}

} // namespace

BulkExecuterFileDump::BulkExecuterFileDump(const BulkExecuterContext& context)
    : BulkExecuter(context, 0), work_(context.work) {}

BulkExecuterFileDump::~BulkExecuterFileDump() = default;

// Voice, drum and mixing voice blocks share one content type, and only the content number tells
// them apart. The void type stands for an unknown block, and readFileDump checks for it before it
// asks for a number.
_ContType BulkExecuterFileDump::getContentsType() {
    switch (getBulkBlockType()) {
    case BulkBlockType_FileDumpPresetVoice:
    case BulkBlockType_FileDumpGmVoice:
    case BulkBlockType_FileDumpUserVoice:
    case BulkBlockType_FileDumpPresetDrum:
    case BulkBlockType_FileDumpUserDrum:
    case BulkBlockType_FileDumpGmDrum:
    case BulkBlockType_FileDumpMixingVoice:
    case BulkBlockType_FileDumpMultiMixingVoice:
        return ContType_Voice;
    case BulkBlockType_FileDumpMulti:
        return ContType_MultiTemplate;
    case BulkBlockType_FileDumpSystem:
        return ContType_System;
    default:
        report(__LINE__, __PRETTY_FUNCTION__, "Get Contents Type Error !!!\n");
        return ContType_Void;
    }
}

// The number may be used only after a true result, since a failed lookup can leave the void number
// in it.
bool BulkExecuterFileDump::getContentsNumber(unsigned int& number) {
    // The voice bank table index each voice family's type index counts from.
    struct VoiceFamily {
        std::uint32_t type;
        unsigned int firstBank;
    };
    static constexpr VoiceFamily voiceFamilies[] = {
        {BulkBlockType_FileDumpPresetVoice, 0},  {BulkBlockType_FileDumpGmVoice, 11},
        {BulkBlockType_FileDumpUserVoice, 8},    {BulkBlockType_FileDumpPresetDrum, 13},
        {BulkBlockType_FileDumpUserDrum, 14},    {BulkBlockType_FileDumpGmDrum, 12},
        {BulkBlockType_FileDumpMixingVoice, 15},
    };
    const std::uint32_t type = getBulkBlockType();
    const std::uint8_t low = getAddress().getLoAddress();
    for (const VoiceFamily& family : voiceFamilies) {
        if (family.type == type) {
            // The bank is the family's first bank plus the block's index, and the low byte is the
            // voice in it: a user voice block with index 2 and low byte 5 asks for voice 5 of bank
            // 8 + 2 = 10.
            number = CMA_vst_rack_qx::JobTools::getVoiceContentNumber(
                static_cast<unsigned char>(family.firstBank + getIndex()), low);
            return number != ContentNumber_Void;
        }
    }
    switch (type) {
    case BulkBlockType_FileDumpMultiMixingVoice:
        if (work_ == nullptr) {
            return false;
        }
        // Here the low byte is the multi and the low four bits of the middle byte are the voice
        // within it, so a middle byte of 0x23 gives voice 3.
        number = work_->getMixingVoiceNumber(ContType_MultiTemplate, low,
                                             getAddress().getMidAddress() & 0x0F);
        return number != ContentNumber_Void;
    case BulkBlockType_FileDumpMulti:
        number = low;
        return true;
    case BulkBlockType_FileDumpSystem:
        number = 0;
        return true;
    default:
        report(__LINE__, __PRETTY_FUNCTION__, "Get Contents Number Error !!!\n");
        return false;
    }
}

// Two separate ranges count as mixing voices, 16 numbers from 0x3F3C00 and 32768 from 0x3F8000,
// both ends included; 0x3F3C10 lies in neither. The type is tested too, because a number
// identifies a content only together with its type. Numbers in these ranges are the ones held
// against the mixing voice capacity.
bool BulkExecuterFileDump::isMixingVoice(_ContType type, unsigned int number) {
    return type == ContType_Voice && ((number >= 0x3F3C00 && number <= 0x3F3C0F) ||
                                      (number >= 0x3F8000 && number <= 0x3FFFFF));
}

// Takes one received message: either the store command or a dump to be collected. Nothing is
// written to a content here, so an SUCCESS_RECEIVED_FILEDUMP result means that the dump is held
// and not that its payload has been checked; that happens at the store.
BDAErr BulkExecuterFileDump::setBulkDumpMessage(const std::uint8_t* data, std::uint32_t length) {
    if (length > FILE_DUMP_MAX_SIZE) {
        report(__LINE__, __PRETTY_FUNCTION__, "File Dump over length !!!!\n");
        return BDAErrChecker::ERROR_ALL;
    }
    // The store command is recognised before the block type is looked at, as its address names no
    // content to be received.
    if (getAddress().getHiAddress() == StoreCommandHigh) {
        return store();
    }
    if (!receivable(getBulkBlockType())) {
        dropPending();
        return BDAErrChecker::ERROR_ALL;
    }
    const _ContType type = getContentsType();
    unsigned int number = 0;
    if (!getContentsNumber(number)) {
        dropPending();
        return BDAErrChecker::ERROR_ALL;
    }
    // A content sent twice before the store is written once, with the later data, and keeps the
    // place of its first arrival in the order of writing.
    for (const std::unique_ptr<FileDumpBuffer>& buffer : pending_) {
        if (buffer->getContentsNumber() == number && buffer->getContentsType() == type) {
            if (buffer->overWriteFileDumpData(data, length)) {
                return BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP;
            }
            report(__LINE__, __PRETTY_FUNCTION__, "error: memory over flow ! \n");
            dropPending();
            return BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP | BDAErrChecker::ERROR_MEMORY_OVER_FLOW;
        }
    }
    // An allocation that throws and an initData that returns false end in the same refusal below.
    // The buffer is owned by the unique_ptr until it is in pending_, so it is released on either
    // way out.
    try {
        auto buffer = std::make_unique<FileDumpBuffer>(type, number);
        if (buffer->initData(data, length)) {
            pending_.push_back(std::move(buffer));
            return BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP;
        }
    } catch (const std::bad_alloc&) {
    }
    report(__LINE__, __PRETTY_FUNCTION__, "error: memory over flow ! \n");
    dropPending();
    return BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP | BDAErrChecker::ERROR_MEMORY_OVER_FLOW;
}

// Every result carries the store mark, with errors added to it. A failed removal is noted but
// stops neither the remaining multis nor the writing of the collected dumps.
BDAErr BulkExecuterFileDump::store() {
    BDAErr result = BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH;
    if (work_ == nullptr) {
        dropPending();
        return result | BDAErrChecker::ERROR_ALL;
    }
    // The removal must come before writeFileDumps, which asks for the number of mixing voices at
    // its start: the slots freed here are then available to the mixing voices being stored.
    if (getAddress().getMidAddress() == StoreRemovingMixingVoices) {
        for (unsigned int multi = 0; multi < Multis; ++multi) {
            const unsigned int removed =
                work_->removeMixingVoice(ContType_MultiTemplate, multi, ContentNumber_All);
            if (!passed(removed)) {
                dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
                UDebug::dumpError(
                    "error: failed to remove mixing voices ! [ ContSrvResult = %d ]\n", removed);
                result |= BDAErrChecker::ERROR_ALL;
            }
        }
    }
    return result | writeFileDumps();
}

// The mixing voice count is asked for once and then kept up to date by writeFileDump through its
// reference parameter, so that each buffer is judged against the slots taken by those before it.
// work_ must not be null, which store has checked.
BDAErr BulkExecuterFileDump::writeFileDumps() {
    unsigned int count = 0;
    unsigned int capacity = 0;
    const unsigned int sum = work_->getMixingVoiceSumSync(count, capacity);
    if (!succeeded(sum)) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError(
            "error : contentsWork->getMixingVoiceSumSync() ! [ ContSrvResult = %d ]\n", sum);
        dropPending();
        return BDAErrChecker::ERROR_ALL;
    }
    BDAErr result = BDAErrChecker::SUCCESS;
    const auto rewriteTable = [&](_ContType type) {
        const unsigned int rewritten = work_->requestOverWriteConfig(type);
        if (!succeeded(rewritten)) {
            dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError(
                "error : contentsWork->requestOverWriteConfig() ! [ ContSrvResult = %d ]\n",
                rewritten);
            result |= BDAErrChecker::ERROR_ALL;
        }
    };
    _ContType previous = ContType_Void;
    // A dump that fails adds its error to the result, and the ones after it are still written.
    for (const std::unique_ptr<FileDumpBuffer>& buffer : pending_) {
        result |= writeFileDump(*buffer, count, capacity);
        // The table of a type is rewritten when its run of buffers ends, not after each buffer.
        // For voice, voice, multi, voice that makes three rewrites: voice at the multi, multi at
        // the last voice, and voice after the loop.
        if (previous != ContType_Void && buffer->getContentsType() != previous) {
            rewriteTable(previous);
        }
        previous = buffer->getContentsType();
    }
    rewriteTable(previous);
    // The sync follows the writes and table rewrites because writeFileDump closes its data without
    // one.
    work_->sync();
    dropPending();
    return result;
}

// The payload is a two-byte length, the packed name, a second two-byte length and the packed data.
// A data length of 0 asks for the content's removal. Otherwise the checks run from the cheapest to
// the opening of the file, and after the opening each way out closes it again.
BDAErr BulkExecuterFileDump::writeFileDump(const FileDumpBuffer& buffer, unsigned int& mixingVoices,
                                           unsigned int capacity) {
    const std::vector<std::uint8_t>& payload = buffer.getFileDumpData();
    const auto size = static_cast<std::uint32_t>(payload.size());
    if (size == 0) {
        report(__LINE__, __PRETTY_FUNCTION__, "error : file dump is empty !\n");
        return BDAErrChecker::ERROR_ALL;
    }
    // The size is tested before the two bytes are read, so a payload of one byte gets a name
    // length of 0 and is refused just below.
    const std::uint32_t nameLength = size >= LengthBytes ? getByteCount(payload[0], payload[1]) : 0;
    // At least nameLength + 4 bytes are needed for both lengths to be readable. With a packed name
    // of 10 bytes the second length lies at 12 and 13, so 13 bytes are refused and 14 pass; the
    // data would begin at 14.
    if (size < LengthBytes || size <= nameLength + 3) {
        report(__LINE__, __PRETTY_FUNCTION__, "error : file dump length error !\n");
        return BDAErrChecker::ERROR_ALL;
    }
    const std::uint32_t dataAt = LengthBytes + nameLength + LengthBytes;
    const std::uint32_t dataLength =
        getByteCount(payload[LengthBytes + nameLength], payload[LengthBytes + nameLength + 1]);
    const _ContType type = buffer.getContentsType();
    const unsigned int number = buffer.getContentsNumber();
    const bool mixing = isMixingVoice(type, number);
    if (dataLength == 0) {
        // Nothing to remove: asked locally, so that an empty slot (a bank voice included, which
        // an instrument with empty banks sends by the hundred) costs no request to the content
        // server, whose every removal rewrites the whole content table. The table is rewritten
        // once for the run of this type at the store anyway.
        if (work_->isRemovalVoid(type, number)) {
            return BDAErrChecker::SUCCESS;
        }
        const unsigned int removed = work_->removeContent(type, number);
        // The content service's bad argument is taken as nothing to remove, the same outcome as
        // the local question above.
        if (removed == ContSrvResult_BadArgument) {
            return BDAErrChecker::SUCCESS;
        }
        if (!succeeded(removed)) {
            dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("error : contentsWork->removeContent() ! [ ContSrvResult = %d ]\n",
                              removed);
            return BDAErrChecker::ERROR_ALL;
        }
        // The freed slot can go to a mixing voice later in the same store. The test against 0
        // keeps the unsigned count from wrapping to its highest value, which would make the
        // capacity look used up.
        if (mixing && mixingVoices > 0) {
            --mixingVoices;
        }
        return BDAErrChecker::SUCCESS;
    }
    // The packed data must lie whole within the payload: a length that announces more would have
    // the data read past the message.
    if (size <= dataAt || dataLength > size - dataAt) {
        report(__LINE__, __PRETTY_FUNCTION__, "error : file dump data error !\n");
        return BDAErrChecker::ERROR_ALL;
    }
    // Name and data are unpacked before anything is opened for writing: a payload that does not
    // unpack leaves the content as it was.
    const std::span<const std::uint8_t> bytes(payload);
    name_.clear();
    if (nameLength > 0) {
        if (!decode7bit(bytes.subspan(LengthBytes, nameLength), plain_)) {
            report(__LINE__, __PRETTY_FUNCTION__, "Decode Error !!!\n");
            return BDAErrChecker::ERROR_ALL;
        }
        // A name is text: it ends at its first NUL.
        name_.assign(plain_.begin(), std::find(plain_.begin(), plain_.end(), 0));
    }
    // This refills plain_, which held the unpacked name until now, so the name has to be in name_
    // already. From here to the write plain_ must stay untouched.
    if (!decode7bit(bytes.subspan(dataAt, dataLength), plain_)) {
        report(__LINE__, __PRETTY_FUNCTION__, "error : decode error !\n");
        return BDAErrChecker::ERROR_ALL;
    }
    // A voice content that is not a whole voice would be kept in the voice's slot and refused
    // by every document that holds it; the content stays as it was.
    if (type == ContType_Voice && !isWholeVoice()) {
        report(__LINE__, __PRETTY_FUNCTION__, "error : file dump is no whole voice !\n");
        return BDAErrChecker::ERROR_ALL;
    }
    const unsigned int pathResult = work_->getDataFilePath(type, number, path_);
    if (!succeeded(pathResult)) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : contentsWork->getDataFilePath() ! [ ContSrvResult = %d ]\n",
                          pathResult);
        return BDAErrChecker::ERROR_ALL;
    }
    // A new mixing voice takes a slot once it is written: one whose file could not be opened or
    // written takes none, so a failure cannot refuse the mixing voices after it.
    const bool newMixingVoice =
        mixing && work_->getContentName(type, number, existing_) == ContSrvResult_NoContent;
    // Overwriting an existing mixing voice takes no further slot and passes even when the count
    // has reached the capacity; a new one is then refused, before its file is opened.
    if (newMixingVoice && mixingVoices >= capacity) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error: over num of mixing voices [ num of mixvoice = %d ] !\n",
                          mixingVoices + 1);
        return BDAErrChecker::ERROR_MIXING_VOICE_FULL;
    }
    DataFile* file = openForWriting(path_);
    if (file == nullptr) {
        report(__LINE__, __PRETTY_FUNCTION__, "error : contentsWork->openDataFile() !\n");
        return BDAErrChecker::ERROR_ALL;
    }
    Data* data = file->openData();
    if (data == nullptr) {
        report(__LINE__, __PRETTY_FUNCTION__, "error : contentsDataFile->openData() !\n");
        // The file is open although its data is not, so it still has to be closed before leaving.
        if (!succeeded(work_->closeDataFile(file, ContType_Void))) {
            report(__LINE__, __PRETTY_FUNCTION__, "error : contentsWork->closeDataFile() !\n");
        }
        return BDAErrChecker::ERROR_ALL;
    }
    BDAErr result = BDAErrChecker::SUCCESS;
    // A dump without a name leaves the stored name alone. A name that cannot be set is reported as
    // an error, but the data is written all the same.
    if (nameLength > 0) {
        const unsigned int named = work_->setContentName(type, number, name_.c_str(), false);
        if (!passed(named)) {
            dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("error : contentsWork->setContentName() ! ret = [%d]\n", named);
            result = BDAErrChecker::ERROR_ALL;
        }
    }
    const auto count = static_cast<unsigned int>(plain_.size());
    const unsigned int written = data->write(plain_.data(), count);
    // A short write does not return here, because the data and the file must still be closed
    // below.
    if (written < count) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : contentsData->write() ! [ res size = %d ] \n", written);
        result |= BDAErrChecker::ERROR_ALL;
    }
    const BDAErr closed = close(file, data, false);
    // The slot is counted after a full write and a close without error. A failed name does not
    // matter here, as the content has been written even so.
    if (newMixingVoice && written >= count && !BDAErrChecker::isError(closed)) {
        ++mixingVoices;
    }
    return result | closed;
}

// Judges the unpacked data in plain_, so it must be called after the data is decoded. The
// temporary model is created at the first voice and reused for later ones; if none can be had the
// answer is no, and the voice is refused.
bool BulkExecuterFileDump::isWholeVoice() {
    if (!scratch_ && tools() != nullptr) {
        scratch_.reset(tools()->createTemporaryModel());
    }
    return scratch_ && CMA_vst_rack_qx::isVoiceContentExact(
                           plain_.data(), static_cast<std::uint32_t>(plain_.size()), *scratch_);
}

DataFile* BulkExecuterFileDump::openForWriting(const std::string& path) {
    return work_->openDataFile(path.c_str(), OpenMode_Write);
}

// Closes in the reverse order of opening, the data and then its file. A failure with the data is
// noted and the file is closed nevertheless, so one call ends the use of both pointers whatever it
// returns.
BDAErr BulkExecuterFileDump::close(DataFile* file, Data* data, bool read) {
    BDAErr result = BDAErrChecker::SUCCESS;
    // A written buffer goes to disk without a sync of its own: the store syncs once at its end.
    const unsigned int closedData = read ? file->closeData(data) : file->closeDataWithoutSync(data);
    if (!succeeded(closedData)) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError(read ? "error : contentsDataFile->closeData() ! [ ContSrvResult = %d ]\n"
                               : "error : contentsDataFile->closeDataWithoutSync() ! [ "
                                 "ContSrvResult = %d ]\n",
                          closedData);
        result |= BDAErrChecker::ERROR_ALL;
    }
    const unsigned int closedFile = work_->closeDataFile(file, ContType_Void);
    if (!succeeded(closedFile)) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : contentsWork->closeDataFile() ! [ ContSrvResult = %d ]\n",
                          closedFile);
        result |= BDAErrChecker::ERROR_ALL;
    }
    return result;
}

// Builds the complete message for the current address. The received mark is part of each result,
// including the failed ones, so the error bits decide whether there is something to send.
BDAErr BulkExecuterFileDump::getBulkDumpMessageImplement(BulkDumpMessage& message) {
    message.clear();
    const BDAErr status = setBulkDumpStatus(message);
    BDAErr result = status | BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP;
    if (BDAErrChecker::isError(status)) {
        return result;
    }
    const Address& address = getAddress();
    // The two zeros hold the place of the byte count, which is known only once the payload has
    // been read. For the store address they stay zero, as no payload follows.
    message.insert(message.end(), {0x00, 0x00, address.getHiAddress(), address.getMidAddress(),
                                   address.getLoAddress()});
    if (address.getHiAddress() != StoreCommandHigh) {
        result |= readFileDump(payload_);
        if (BDAErrChecker::isError(result)) {
            report(__LINE__, __PRETTY_FUNCTION__, "Read File Dump Error !!!\n");
            // An incomplete message must never be sent.
            message.clear();
            return result;
        }
        message.insert(message.end(), payload_.begin(), payload_.end());
        // The positions 5 and 6 rest on setBulkDumpStatus having put five bytes before the count.
        // The count covers the payload alone, without the address bytes.
        setByteCount(&message[5], &message[6], static_cast<std::uint32_t>(payload_.size()));
    }
    // The checksum function gets a pointer and no length, so the count and the payload must be in
    // place before it is called. 0xF7 then ends the system exclusive message.
    message.push_back(CheckSumCalculator::getBulkSumValue(message.data()));
    message.push_back(0xF7);
    return result;
}

// Leaves the name in name_ for readFileDump to pack; nothing is appended to the payload here. The
// system content is not asked for a name, and a number without content is no error.
BDAErr BulkExecuterFileDump::appendName(_ContType type, unsigned int number) {
    name_.clear();
    if (type != ContType_System) {
        const unsigned int named = work_->getContentName(type, number, name_);
        if (named != ContSrvResult_Success && named != ContSrvResult_NoContent) {
            dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("error : contentsWork->getContentName() ! [ ContSrvResult = %d ]\n",
                              named);
            return BDAErrChecker::ERROR_ALL;
        }
    }
    return BDAErrChecker::SUCCESS;
}

// Reads the whole data into plain_ and packs it into packed_. An empty content skips the read and
// is packed as it is, while fewer bytes than announced count as a failure.
BDAErr BulkExecuterFileDump::appendData(Data& data) {
    const unsigned int size = data.getPayloadLength();
    plain_.resize(size);
    if (size > 0 && data.read(plain_.data(), size) < size) {
        report(__LINE__, __PRETTY_FUNCTION__, "error : content data read error ! \n");
        plain_.clear();
        return BDAErrChecker::ERROR_ALL;
    }
    return encode7bit(plain_, packed_) ? BDAErrChecker::SUCCESS : BDAErrChecker::ERROR_ALL;
}

// Gives the same layout that writeFileDump takes apart. Failures before the file is open return at
// once; those after the data is open are gathered in result, so that the close at the end is
// reached.
BDAErr BulkExecuterFileDump::readFileDump(std::vector<std::uint8_t>& payload) {
    payload.clear();
    const _ContType type = getContentsType();
    unsigned int number = 0;
    if (type == ContType_Void || !getContentsNumber(number) || work_ == nullptr) {
        return BDAErrChecker::ERROR_ALL;
    }
    const unsigned int pathResult = work_->getDataFilePath(type, number, path_);
    if (!succeeded(pathResult)) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : contentsWork->getDataFilePath() ! [ ContSrvResult = %d ]\n",
                          pathResult);
        return BDAErrChecker::ERROR_ALL;
    }
    BDAErr result = appendName(type, number);
    if (BDAErrChecker::isError(result)) {
        return result;
    }
    DataFile* file = work_->openDataFile(path_.c_str(), OpenMode_Read);
    if (file == nullptr) {
        // No data file: an empty content.
        payload.assign(2 * LengthBytes, 0);
        return BDAErrChecker::SUCCESS;
    }
    Data* data = file->openData();
    if (data == nullptr) {
        report(__LINE__, __PRETTY_FUNCTION__,
               "error : contentsDataFile->openData(). data is null !\n");
        const unsigned int closed = work_->closeDataFile(file, ContType_Void);
        if (!succeeded(closed)) {
            dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("error : contentsWork->closeDataFile() ! [ ContSrvResult = %d ]\n",
                              closed);
        }
        return BDAErrChecker::ERROR_ALL;
    }
    if (!encode7bit(std::span(reinterpret_cast<const std::uint8_t*>(name_.data()), name_.size()),
                    packedName_)) {
        report(__LINE__, __PRETTY_FUNCTION__, "error : name encode error ! \n");
        result |= BDAErrChecker::ERROR_ALL;
    }
    result |= appendData(*data);
    const std::size_t length = 2 * LengthBytes + packedName_.size() + packed_.size();
    // An oversized payload is still put together, but the error makes getBulkDumpMessageImplement
    // clear the message instead of sending it.
    if (length > FILE_DUMP_MAX_SIZE) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error: file dump data is over flow ! [ size = 0x%02x, max = 0x3FFF ]\n",
                          static_cast<unsigned int>(length));
        result |= BDAErrChecker::ERROR_ALL;
    }
    payload.resize(length);
    std::uint8_t* at = payload.data();
    setByteCount(&at[0], &at[1], static_cast<std::uint32_t>(packedName_.size()));
    // The copy returns the position after the name, which is where the second length goes. A
    // packed name of 12 bytes and packed data of 500 give 516 bytes: the name at 2, the data
    // length at 14 and the data at 16.
    at = std::copy(packedName_.begin(), packedName_.end(), at + LengthBytes);
    setByteCount(&at[0], &at[1], static_cast<std::uint32_t>(packed_.size()));
    std::copy(packed_.begin(), packed_.end(), at + LengthBytes);
    result |= close(file, data, true);
    return result;
}

} // namespace BDA_vst_rack_qx
