#pragma once

#include <QByteArray>

class J5VIMemAPI_vst_rack_qx;

// Converters of the older multi-part editors' files into the editor's multi data. The block
// layouts of those files are not read yet, so no file converts: convert answers false and
// changes nothing.
class CMultiDataConverter {
public:
    explicit CMultiDataConverter(J5VIMemAPI_vst_rack_qx* api) : memApi(api) {}
    virtual ~CMultiDataConverter() = default;
    CMultiDataConverter(const CMultiDataConverter&) = delete;
    CMultiDataConverter& operator=(const CMultiDataConverter&) = delete;

    bool convert(const QByteArray&) { return false; }

protected:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx* memApi;
};

// ".B4E" files of exactly 524750 bytes.
class CMultiDataConverterB4ETOH4E : public CMultiDataConverter {
public:
    using CMultiDataConverter::CMultiDataConverter;
};

// ".B3E" files of exactly 553550 bytes.
class CMultiDataConverterB3ETOH4E : public CMultiDataConverter {
public:
    using CMultiDataConverter::CMultiDataConverter;
};
