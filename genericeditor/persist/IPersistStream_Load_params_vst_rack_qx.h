#pragma once

#include "genericeditor/marshalling/TSimpleMarshaller.h"

class CompIPersistStream_vst_rack_qx;
class IStream;

// A Load that arrived on another thread before the memory API existed, run on the Qt thread.
class IPersistStream_Load_params_vst_rack_qx : public TSimpleMarshaller {
    Q_OBJECT
public:
    IPersistStream_Load_params_vst_rack_qx(CompIPersistStream_vst_rack_qx* target, IStream* stream);
    ~IPersistStream_Load_params_vst_rack_qx() override;

    static void post(CompIPersistStream_vst_rack_qx* target, IStream* stream);
    static void marshall(QObject* record);

    IStream* stream;
};
