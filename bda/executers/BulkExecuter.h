#pragma once

#include "bda/common/BDAErr.h"
#include "bda/executers/BlockLayout.h"
#include "bda/executers/CheckSumCalculator.h"
#include "bda/table/Address.h"

#include <cstdint>
#include <span>
#include <vector>

namespace CMA_vst_rack_qx {
class JobReceiver;
class JobTools;
class TemporaryCoreModel;
} // namespace CMA_vst_rack_qx

namespace ContSrv_vst_rack_qx {
class Work;
}

namespace BDA_vst_rack_qx {

using BulkDumpMessage = std::vector<std::uint8_t>;
using BulkDumpMessages = std::vector<BulkDumpMessage>;

// The two settings every executer of one creator shares: the header of a run sets them, the
// blocks read them. With the server model on, blocks work on the live models (the voice of
// voicePartNum's low four bits); with it off on the models of the current temporary model.
struct BulkExecuterSettings {
    std::uint8_t voicePartNum = 0;
    bool serverModel = false;
};

// What every executer is made with; nothing of it is owned.
struct BulkExecuterContext {
    // The reflect and store jobs the console handed to the assistant.
    const std::vector<CMA_vst_rack_qx::JobReceiver*>* jobReceivers = nullptr;
    CMA_vst_rack_qx::JobTools* tools = nullptr;
    BulkExecuterSettings* settings = nullptr;
    // The assistant's current temporary model: every executer reads and replaces this one.
    CMA_vst_rack_qx::TemporaryCoreModel** current = nullptr;
    ContSrv_vst_rack_qx::Work* work = nullptr;
};

// Converts one kind of bulk block between its data bytes and the parameter model. The block of
// the bulk table hands it the block's address, type and index before every call; the executer
// keeps no other state between calls. Results are BDAErr bit sets.
class BulkExecuter {
public:
    BulkExecuter(const BulkExecuterContext& context, std::uint32_t dataLength);
    virtual ~BulkExecuter();
    BulkExecuter(const BulkExecuter&) = delete;
    BulkExecuter& operator=(const BulkExecuter&) = delete;

    virtual void set(const Address& address, std::uint32_t type, std::uint8_t index);

    // The messages of the block: messages ends up holding them (one for most blocks; the
    // vectors' storage is reused). A failure leaves no message to send.
    virtual BDAErr getBulkDumpMessage(BulkDumpMessages& messages);
    // One complete bulk dump of the block, built from the model.
    virtual BDAErr getBulkDumpMessageImplement(BulkDumpMessage& message);
    // Receives one block's data of length bytes into the model (only read).
    virtual BDAErr setBulkDumpMessage(const std::uint8_t* data, std::uint32_t length);

    std::uint8_t getIndex() const { return index_; }
    std::uint32_t getBulkBlockType() const { return type_; }
    const Address& getAddress() const { return address_; }
    std::uint32_t getDataSize() const { return dataLength_; }

    bool isServerModel() const { return settings_->serverModel; }
    void setServerModel(bool on) { settings_->serverModel = on; }
    std::uint8_t getVoicePartNum() const { return settings_->voicePartNum; }
    void setVoicePartNum(std::uint8_t part) { settings_->voicePartNum = part; }

    // The conversion in the given direction; the base has none (ERROR_ALL).
    virtual BDAErr execBulkBlock(std::uint8_t* data, std::uint32_t length, BulkDumpType direction);
    // The shared runs: an effect block's 35 bytes, an audio-input part's 8, the master EQ's 20.
    // ERROR_ALL without a block.
    virtual BDAErr execBulkBlockFx(ModelSrv_vst_rack_qx::ModelParameters<std::uint16_t>* block,
                                   std::uint8_t* data, BulkDumpType direction);
    virtual BDAErr execBulkBlockPartAd(ModelSrv_vst_rack_qx::ModelParameters<std::uint8_t>* block,
                                       std::uint8_t* data, BulkDumpType direction);
    virtual BDAErr
    execBulkBlockCommonMeq(ModelSrv_vst_rack_qx::ModelParameters<std::uint8_t>* block,
                           std::uint8_t* data, BulkDumpType direction);
    // Appends the message head F0 43 0n 7F 03 with the device number; ERROR_ALL (after F0 43)
    // while the device number is off.
    virtual BDAErr setBulkDumpStatus(BulkDumpMessage& message);

    // A 20- or 8-character name between its bytes and its leaf.
    BDAErr execParam(ModelSrv_vst_rack_qx::ModelLeafString<21>* leaf, std::uint8_t* data,
                     BulkDumpType direction);
    BDAErr execParam(ModelSrv_vst_rack_qx::ModelLeafString<9>* leaf, std::uint8_t* data,
                     BulkDumpType direction);

protected:
    CMA_vst_rack_qx::JobTools* tools() const { return tools_; }
    CMA_vst_rack_qx::TemporaryCoreModel* currentModel() const { return *current_; }
    void replaceCurrentModel(CMA_vst_rack_qx::TemporaryCoreModel* model) { *current_ = model; }
    const std::vector<CMA_vst_rack_qx::JobReceiver*>* jobReceivers() const { return jobReceivers_; }
    // The message of a block of length data bytes: head, byte count, address, the bytes that
    // fill writes into its zeroed data, checksum, F7.
    template <typename Fill>
    BDAErr buildMessage(BulkDumpMessage& message, std::uint32_t length, Fill fill);

    // The scope of this call with the models needs names; false (nothing found) when one is
    // missing.
    bool findScope(unsigned int needs, BlockScope& scope) const;
    // Converts the rows between data and their leaves; a row without a locator converts given.
    void convertRows(std::span<const LayoutRow> rows, const BlockScope& scope,
                     const ParamLeaf& given, std::uint8_t* data, BulkDumpType direction);

private:
    // Status, count and address in front of the data.
    static constexpr std::uint32_t HeadSize = 10;

    // Writes F0 43 and, unless the device number is off, 0n 7F 03 at head; written counts them.
    BDAErr writeStatus(std::uint8_t* head, std::uint32_t& written);
    void reportCreateError();
    void convertRow(const LayoutRow& row, const ParamLeaf& leaf, std::uint8_t* data,
                    BulkDumpType direction);

    const std::vector<CMA_vst_rack_qx::JobReceiver*>* jobReceivers_;
    CMA_vst_rack_qx::JobTools* tools_;
    std::uint32_t type_ = 0;
    std::uint8_t index_ = 0;
    Address address_;
    std::uint32_t dataLength_;
    CheckSumCalculator checkSum_;
    BulkExecuterSettings* settings_;
    CMA_vst_rack_qx::TemporaryCoreModel** current_;
};

template <typename Fill>
BDAErr BulkExecuter::buildMessage(BulkDumpMessage& message, std::uint32_t length, Fill fill) {
    // The data is filled in place first, as into a zeroed buffer of its own, and the head is
    // written in front of it afterwards: nothing is allocated once the message has its room.
    message.assign(HeadSize + length, 0);
    const BDAErr filled = fill(message.data() + HeadSize);
    if (BDAErrChecker::isError(filled)) {
        reportCreateError();
        message.clear();
        return filled;
    }
    std::uint32_t written = 0;
    const BDAErr status = writeStatus(message.data(), written);
    if (BDAErrChecker::isError(status)) {
        message.resize(written);
        return filled | status;
    }
    message[5] = static_cast<std::uint8_t>((length >> 7) & 0x7F);
    message[6] = static_cast<std::uint8_t>(length & 0x7F);
    message[7] = address_.getHiAddress();
    message[8] = address_.getMidAddress();
    message[9] = address_.getLoAddress();
    message.push_back(CheckSumCalculator::getBulkSumValue(message.data()));
    message.push_back(0xF7);
    return filled;
}

} // namespace BDA_vst_rack_qx
