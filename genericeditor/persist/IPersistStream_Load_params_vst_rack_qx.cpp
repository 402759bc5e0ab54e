/*
 * Keeps a Load and its stream alive until the Qt thread can run it. The record holds its own
 * reference on the stream from construction until the Load has run, or until destruction if it
 * never does, so the host may release its reference meanwhile.
 */
#include "genericeditor/persist/IPersistStream_Load_params_vst_rack_qx.h"

#include "genericeditor/persist/CompIPersistStream_vst_rack_qx.h"

IPersistStream_Load_params_vst_rack_qx::IPersistStream_Load_params_vst_rack_qx(
    CompIPersistStream_vst_rack_qx* target, IStream* held)
    : TSimpleMarshaller(target), stream(held) {
    if (stream)
        stream->AddRef();
}

IPersistStream_Load_params_vst_rack_qx::~IPersistStream_Load_params_vst_rack_qx() {
    if (stream)
        stream->Release();
}

void IPersistStream_Load_params_vst_rack_qx::post(CompIPersistStream_vst_rack_qx* target,
                                                  IStream* stream) {
    TSimpleMarshaller::post(new IPersistStream_Load_params_vst_rack_qx(target, stream),
                            &IPersistStream_Load_params_vst_rack_qx::marshall);
}

void IPersistStream_Load_params_vst_rack_qx::marshall(QObject* object) {
    auto* record = qobject_cast<IPersistStream_Load_params_vst_rack_qx*>(object);
    if (!record)
        return;
    record->status =
        static_cast<CompIPersistStream_vst_rack_qx*>(static_cast<IPersistStream*>(record->target))
            ->Load(record->stream);
    // Relies on a non-null stream, which Load checks before posting. Clearing the pointer
    // afterwards keeps the destructor from releasing it twice.
    record->stream->Release();
    record->stream = nullptr;
    record->releaseWaitCondition();
    record->deleteLater();
}
