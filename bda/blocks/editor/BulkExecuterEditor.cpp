/*
 * Fills a request's data with the names of one group of waveforms or arpeggios. One shared routine
 * does the work; the two concrete classes differ only in the constant set of texts and the lookup
 * function they pass to it. The low address byte selects the group, and each name goes into its
 * own 28-byte field. Received data is refused, so these blocks can be read but not written.
 */
#include "bda/blocks/editor/BulkExecuterEditor.h"

#include "bda/common/Diagnostics.h"

#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobTools.h"
#include "syssrv/evtsrv/UDebug.h"

#include <cstring>

namespace BDA_vst_rack_qx {

namespace {

constexpr const char* Source = "BulkExecuterEditor.cpp";
constexpr std::uint32_t FieldSize = 28;
constexpr unsigned char UserContent = 1;

void report(int line, const char* function, const char* text) {
    dumpPosition(Source, line, function);
    UDebug::dumpError("%s", text);
}

// Wave numbers count from 1: group 0, field 0 asks for 1 here, whereas arpName asks for 0.
unsigned int waveName(CMA_vst_rack_qx::JobTools& tools, unsigned int group, unsigned int field,
                      std::string& name) {
    return tools.getWaveformContentName(group * NUM_OF_NAME_IN_EACH_GROUP + field + 1, UserContent,
                                        name);
}

unsigned int arpName(CMA_vst_rack_qx::JobTools& tools, unsigned int group, unsigned int field,
                     std::string& name) {
    return tools.getArpeggioContentName(group * NUM_OF_NAME_IN_EACH_GROUP + field, UserContent,
                                        name);
}

constexpr BulkExecuterEditorBase::Names waveNames{
    "Editor Wave Name", "Editor wave bulk is request only !!!\n", "Wave Name getting error !!!\n",
    "WaveName is too long !!!\n", &waveName};
constexpr BulkExecuterEditorBase::Names arpNames{
    "Editor Arp Name", "Editor arp bulk is request only !!!\n", "Arp Name getting error !!!\n",
    "ArpName is too long !!!\n", &arpName};

} // namespace

BulkExecuterEditorBase::BulkExecuterEditorBase(const BulkExecuterContext& context,
                                               const Names& names)
    : BulkExecuter(context, EDITOR_WAVEARP_NAME_SIZE), names_(names) {}

BDAErr BulkExecuterEditorBase::execBulkBlock(std::uint8_t* data, std::uint32_t length,
                                             BulkDumpType direction) {
    // Checked before the direction, so a received block of the wrong size gives ERROR_MSG_SIZE
    // rather than ERROR_ALL. The writes below rely on this size having room for
    // NUM_OF_NAME_IN_EACH_GROUP fields of FieldSize bytes.
    if (length != EDITOR_WAVEARP_NAME_SIZE) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("Wrong data length. (%s): Correct = [%02x], Data = [%02x]\n",
                          names_.label, EDITOR_WAVEARP_NAME_SIZE, length);
        return BDAErrChecker::ERROR_MSG_SIZE;
    }
    if (direction == BulkDumpType_Receive) {
        report(__LINE__, __PRETTY_FUNCTION__, names_.requestOnly);
        return BDAErrChecker::ERROR_ALL;
    }
    const unsigned int group = getAddress().getLoAddress();
    for (unsigned int field = 0; field < NUM_OF_NAME_IN_EACH_GROUP; ++field) {
        if (names_.get(*tools(), group, field, name_) != CMA_vst_rack_qx::JOB::Result_Done) {
            report(__LINE__, __PRETTY_FUNCTION__, names_.gettingError);
            return BDAErrChecker::ERROR_ALL;
        }
        // A name of exactly 28 bytes fits and fills its field with no terminator. An error return
        // from this loop leaves the fields already written in data, so the buffer is complete only
        // on success.
        if (name_.size() > FieldSize) {
            report(__LINE__, __PRETTY_FUNCTION__, names_.tooLong);
            return BDAErrChecker::ERROR_ALL;
        }
        // Data bytes are 7-bit: a byte of a wider character would end the message on the wire.
        std::uint8_t* at = data + field * FieldSize;
        // Field 2 starts at byte 56. Only the name's own bytes are written; the rest of the field
        // keeps what the caller put there. A byte such as 0xC3 goes out as 0x43.
        for (std::size_t i = 0; i < name_.size(); ++i) {
            at[i] = static_cast<std::uint8_t>(name_[i] & 0x7F);
        }
    }
    // Despite its wording, this is the result of a filled request; receiving was refused above.
    return BDAErrChecker::SUCCESS_RECEIVED_1BLOCK_BULK;
}

BulkExecuterEditorWaveName::BulkExecuterEditorWaveName(const BulkExecuterContext& context)
    : BulkExecuterEditorBase(context, waveNames) {}

BulkExecuterEditorArpName::BulkExecuterEditorArpName(const BulkExecuterContext& context)
    : BulkExecuterEditorBase(context, arpNames) {}

} // namespace BDA_vst_rack_qx
