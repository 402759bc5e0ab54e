#pragma once

#include "modelservice/TMemLeaf.h"

#include <QByteArray>

#include <cstdint>
#include <span>

class ModelServiceIMemAPI_vst_rack_qx;

// Converters of the older multi-part editors' files: such a file holds a voice bank image and,
// in its last 1614 bytes, the multi (common, arpeggio, master EQ, sixteen parts and the effect
// type), which is written parameter by parameter into the editor's model through the memory
// API. The caller has put the editor into multi mode with every insertion and arpeggio switch
// off. A refused parameter is skipped; the conversion goes on, so the caller checks the file
// first (check) when a value must not be lost.
class CMultiDataConverter {
public:
    using Block = int;

    virtual ~CMultiDataConverter() = default;
    CMultiDataConverter(const CMultiDataConverter&) = delete;
    CMultiDataConverter& operator=(const CMultiDataConverter&) = delete;

    // False, writing nothing, unless the file has exactly the format's size; true once every
    // block was converted.
    bool convert(const QByteArray& file);
    // Whether convert takes the file: its size is the format's.
    bool fits(const QByteArray& file) const { return file.size() == format.fileSize; }
    // Whether convert would take every value as the file holds it, writing nothing: the file
    // fits, each value lies within its parameter's range, no more parts switch their insertion
    // on than the model allows, and the multi name is printable. The model's ranges of the
    // moment are those the writes meet.
    bool check(const QByteArray& file);
    // True for every block of the format (also those not converted), false beyond the last.
    bool convertBlock(Block block);
    // The block's bytes of the multi data; empty for a block the format does not have.
    void srcMultiBlockData(Block block, QByteArray& out) const;
    // The part that plays the arpeggio (0 to 15), or -1 when the multi has none.
    int getArpOnPart() const;
    // Maps an older voice selection to the current one, in place.
    void convertVoice(unsigned char* msb, unsigned char* lsb, unsigned char* program) const;

    static std::int16_t midiToInt(signed char high, signed char low);
    static std::uint8_t bit4ToInt(signed char high, signed char low);

    // The size of the multi data at the end of a file.
    static constexpr int kMultiDataSize = 1614;

    // What tells the two formats apart.
    struct Format {
        int fileSize;
        std::span<const int> blockAddress; // block starts, then the end
        Block masterEqBlock;
        Block firstPartBlock;
        Block effectBlock;
        bool writesName;
        bool writesEqShape2;
        bool movesLsb6And7; // LSB 6 and 7 of MSB 63 move to 8 and 9; else 8 to 10 are kept
    };

protected:
    CMultiDataConverter(ModelServiceIMemAPI_vst_rack_qx* api, const Format& format);

private:
    int blockCount() const { return static_cast<int>(format.blockAddress.size()) - 1; }
    void set(short element, short param, short channel, int value) const;
    // The node's leaf of a multi common parameter the memory API has no name for; no leaf for
    // any other target.
    TMemLeaf reservedLeaf(short element, short param, short channel) const;
    void convertCommon(const QByteArray& block) const;
    void convertArpeggio(const QByteArray& block, short part) const;
    void convertPart(const QByteArray& block, short part) const;
    void convertMasterEq(const QByteArray& block) const;

    void convertAll(const QByteArray& file);
    void setName(const QByteArray& block) const;

    ModelServiceIMemAPI_vst_rack_qx* memApi;
    const Format& format;
    QByteArray multiData;
    // While checking, the writes are judged instead of made.
    bool checking = false;
    mutable bool refused = false;
};

// ".B4E" files of the second older editor, exactly 524750 bytes.
class CMultiDataConverterB4ETOH4E : public CMultiDataConverter {
public:
    explicit CMultiDataConverterB4ETOH4E(ModelServiceIMemAPI_vst_rack_qx* api);
};

// ".B3E" files of the older rack editor, exactly 553550 bytes.
class CMultiDataConverterB3ETOH4E : public CMultiDataConverter {
public:
    explicit CMultiDataConverterB3ETOH4E(ModelServiceIMemAPI_vst_rack_qx* api);
};
