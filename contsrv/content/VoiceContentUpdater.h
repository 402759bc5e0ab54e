#pragma once

#include "contsrv/content/Content.h"
#include "syssrv/modelsrv/ModelNodeVector.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <set>

namespace ContSrv_vst_rack_qx {

class Interface;

// Keeps a client Interface told of the voice list: every voice that is added, changes its
// content number or is removed reaches the owner's updateVoiceIncrease / updateVoiceDecrease.
// Subscribed to "UserVoices" of the owner's model.
class VoiceContentUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<Content> {
public:
    // Hears the content number of one voice and reports it with the voice's id.
    class ContentNumberUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned int> {
    public:
        explicit ContentNumberUpdater(Interface* owner) : owner(owner) {}
        ~ContentNumberUpdater() override;

        using ModelUpdater<unsigned int>::update;
        void update(ModelSrv_vst_rack_qx::ModelPart* leaf, const unsigned int& number,
                    unsigned int index) override;

    private:
        Interface* owner;
    };

    explicit VoiceContentUpdater(Interface* owner);
    ~VoiceContentUpdater() override;

    // A voice was added: follow its content number (delivered at once when the owner needs it).
    void postIncrease(ModelSrv_vst_rack_qx::ModelPart* voice, unsigned int id) override;
    // A voice is about to go: stop following it without asking the server (which is removing
    // it), then tell the owner.
    void preDecrease(ModelSrv_vst_rack_qx::ModelPart* voice, unsigned int id) override;
    // Stops following every voice of the list (before the owner releases its model).
    void unsubscribe(ModelSrv_vst_rack_qx::ModelNodeVector<Content>& voices);
    // Follows every voice of the list not followed yet, as if it had just been added; for a voice
    // already followed, an owner that needs numbers is told its current number again.
    void follow(ModelSrv_vst_rack_qx::ModelNodeVector<Content>& voices);

protected:
    ContentNumberUpdater numberUpdater;
    Interface* owner;

private:
    // The ids of the voices whose number is followed.
    std::set<unsigned int> followed;
};

} // namespace ContSrv_vst_rack_qx
