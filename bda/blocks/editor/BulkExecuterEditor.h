#pragma once

#include "bda/executers/BulkExecuter.h"

#include <string>

namespace BDA_vst_rack_qx {

inline constexpr std::uint32_t EDITOR_WAVEARP_NAME_SIZE = 448;
inline constexpr std::uint32_t NUM_OF_NAME_IN_EACH_GROUP = 16;

// The blocks the instrument asks the editor for: the names of sixteen user contents (a group, the
// block address's low byte), each in a field of 28 bytes without terminator. They are only ever
// sent; a received one is refused.
class BulkExecuterEditorBase : public BulkExecuter {
public:
    BDAErr execBulkBlock(std::uint8_t* data, std::uint32_t length, BulkDumpType direction) override;

    // What differs between the wave and the arpeggio names.
    struct Names {
        const char* label;        // in the length message
        const char* requestOnly;  // the refusal of a received block
        const char* gettingError; // a name the content service does not give
        const char* tooLong;      // a name longer than its field
        // The name of field i of group g into name: 1 when given.
        unsigned int (*get)(CMA_vst_rack_qx::JobTools& tools, unsigned int group,
                            unsigned int field, std::string& name);
    };

protected:
    BulkExecuterEditorBase(const BulkExecuterContext& context, const Names& names);

private:
    const Names& names_;
    std::string name_; // kept between calls, so that a request allocates nothing once it has room
};

// User waveforms 16g + 1 to 16g + 16 (waveform numbers count from 1).
class BulkExecuterEditorWaveName : public BulkExecuterEditorBase {
public:
    explicit BulkExecuterEditorWaveName(const BulkExecuterContext& context);
};

// User arpeggios 16g to 16g + 15.
class BulkExecuterEditorArpName : public BulkExecuterEditorBase {
public:
    explicit BulkExecuterEditorArpName(const BulkExecuterContext& context);
};

} // namespace BDA_vst_rack_qx
