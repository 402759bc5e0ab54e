#pragma once

#include "contsrv/content/VoiceContentUpdater.h"

namespace ContSrv_vst_rack_qx {

// The server's watcher of its own voice list: a voice node that is added starts empty
// (ContentNumber_Void) until its information is written.
class ServerVoiceContentUpdater : public VoiceContentUpdater {
public:
    explicit ServerVoiceContentUpdater(Interface* owner);
    ~ServerVoiceContentUpdater() override;

    void postIncrease(ModelSrv_vst_rack_qx::ModelPart* voice, unsigned int id) override;
    void preDecrease(ModelSrv_vst_rack_qx::ModelPart* voice, unsigned int id) override;
};

} // namespace ContSrv_vst_rack_qx
