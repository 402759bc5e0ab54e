#include "contsrv/server/ServerVoiceContentUpdater.h"

#include "contsrv/content/ContentTypes.h"

namespace ContSrv_vst_rack_qx {

ServerVoiceContentUpdater::ServerVoiceContentUpdater(Interface* owner)
    : VoiceContentUpdater(owner) {}

ServerVoiceContentUpdater::~ServerVoiceContentUpdater() = default;

void ServerVoiceContentUpdater::postIncrease(ModelSrv_vst_rack_qx::ModelPart* voice,
                                             unsigned int /*id*/) {
    if (auto* content = dynamic_cast<Content*>(voice)) {
        content->contentNumber.set(ContentNumber_Void, false);
    }
}

void ServerVoiceContentUpdater::preDecrease(ModelSrv_vst_rack_qx::ModelPart*, unsigned int) {}

} // namespace ContSrv_vst_rack_qx
