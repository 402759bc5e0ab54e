/*
 * Relays changes in a list of voices to an Interface. A new voice gets the one shared number
 * updater subscribed to its contentNumber leaf, and a removed one loses that subscription before
 * the owner hears of it. The followed set guards against subscribing twice, so it must change
 * together with the subscriptions.
 */
#include "contsrv/content/VoiceContentUpdater.h"

#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/Interface.h"

namespace ContSrv_vst_rack_qx {

using namespace ModelSrv_vst_rack_qx;

VoiceContentUpdater::ContentNumberUpdater::~ContentNumberUpdater() = default;

void VoiceContentUpdater::ContentNumberUpdater::update(ModelPart* leaf, const unsigned int& number,
                                                       unsigned int /*index*/) {
    // One updater serves all voices, so the voice is found from the leaf that changed: its parent
    // node carries the id.
    ModelPart* voice = leaf != nullptr ? leaf->getParentNode() : nullptr;
    if (owner != nullptr && voice != nullptr) {
        owner->updateVoiceIncrease(voice->getId(), number);
    }
}

VoiceContentUpdater::VoiceContentUpdater(Interface* owner) : numberUpdater(owner), owner(owner) {}

VoiceContentUpdater::~VoiceContentUpdater() = default;

void VoiceContentUpdater::postIncrease(ModelPart* voice, unsigned int id) {
    auto* content = dynamic_cast<Content*>(voice);
    // The cast is tested first, so a part that is not a Content never enters followed; a repeated
    // id stops here without a second subscription.
    if (content == nullptr || !followed.insert(id).second) {
        return;
    }
    const bool initial = owner != nullptr && owner->needContentNumber();
    content->contentNumber.subscribe(&numberUpdater, initial, ModelPartIndex_All);
}

void VoiceContentUpdater::preDecrease(ModelPart* voice, unsigned int id) {
    followed.erase(id);
    auto* content = dynamic_cast<Content*>(voice);
    if (content != nullptr) {
        ContentsServiceModel* model = owner != nullptr ? owner->getModel() : nullptr;
        // The server is removing the node: an unsubscribe request for it must not go out.
        if (model != nullptr) {
            model->setSendToServer(false);
        }
        content->contentNumber.unsubscribe(&numberUpdater, false);
        if (model != nullptr) {
            model->setSendToServer(true);
        }
    }
    if (owner != nullptr) {
        owner->updateVoiceDecrease(id);
    }
}

void VoiceContentUpdater::unsubscribe(ModelNodeVector<Content>& voices) {
    for (ModelPart* voice : voices.getChildren()) {
        if (auto* content = dynamic_cast<Content*>(voice)) {
            content->contentNumber.unsubscribe(&numberUpdater, false);
        }
    }
    // Forgetting the ids lets a later follow subscribe these voices afresh.
    followed.clear();
}

void VoiceContentUpdater::follow(ModelNodeVector<Content>& voices) {
    // A copy: an owner's hook may change the list.
    const std::vector<ModelPart*> children = voices.getChildren();
    for (ModelPart* voice : children) {
        const unsigned int id = voice->getId();
        if (followed.count(id) == 0) {
            postIncrease(voice, id);
            continue;
        }
        // postIncrease would stop at its duplicate check for this voice, so the number is fetched
        // and reported here.
        auto* content = dynamic_cast<Content*>(voice);
        if (content != nullptr && owner != nullptr && owner->needContentNumber()) {
            unsigned int number = ContentNumber_Void;
            content->contentNumber.get(number, false);
            owner->updateVoiceIncrease(id, number);
        }
    }
}

} // namespace ContSrv_vst_rack_qx
