#pragma once

#include <QVariant>

#include <cstdint>

class QDataStream;
class TMemProxy_vst_rack_qx;

// One parameter's address and value as views copy, paste and undo them. On a stream a record
// is channel, element and param (signed 16-bit each) and the value as a QVariant (an int for a
// numeric parameter, a QString for a text parameter), with the stream's own byte order and
// version. Records follow each other without count or terminator: readers test atEnd first.
struct TParamInfo {
    // element, channel and param are laid out as IMemAPI::TSingleBaseAddress.
    std::int16_t element = 0;
    std::int16_t channel = 0;
    std::int16_t param = 0;
    std::uint32_t value = 0;
    QVariant data;
};

// Reads records. value is derived from the variant: 0 for a text that is no number. A read
// past the stream's end leaves the stream in that state and yields zeros.
struct TParamInfoReader : TParamInfo {
    // Reads the first record when a stream is given.
    explicit TParamInfoReader(QDataStream* stream);
    // Reads the next record; answers its value.
    unsigned int read(QDataStream& stream);
};

// Builds a record from a proxy's binding (element and channel; param from the argument when
// it is 0 or more, else the proxy's) or from another record, and writes it when a stream is
// given.
struct TParamInfoWriter : TParamInfo {
    // value is left at 0: the variant is the record's value.
    TParamInfoWriter(TMemProxy_vst_rack_qx& proxy, QVariant data, QDataStream* stream,
                     short param = -1);
    TParamInfoWriter(TMemProxy_vst_rack_qx& proxy, int value, QDataStream* stream,
                     short param = -1);
    // A record without a variant is written with its value as an int.
    TParamInfoWriter(const TParamInfo& info, QDataStream* stream);

    void write(QDataStream& stream);
};
