#pragma once

#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"
#include "modelservice/ModelServiceQObject_vst_rack_qx.h"
#include "testsupport/MemAPIComIdentity.h"

#include <functional>
#include <ostream>
#include <utility>

// Texts in test messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The model service as the device memory API completes it: a COM identity (IUnknown and
// IMemAPI; the last Release destroys it), an assistant whose start-up registers the vocabulary
// a test gives, and the model service's Qt object.
class TestModelService final : public MemAPIComIdentity<ModelServiceIMemAPI_vst_rack_qx> {
public:
    using Vocabulary = std::function<void(ModelServiceIMemAPI_vst_rack_qx&)>;

    class Assistant : public ModelServiceAssistant_vst_rack_qx {
    public:
        Assistant(ModelServiceIMemAPI_vst_rack_qx* api, Vocabulary words)
            : ModelServiceAssistant_vst_rack_qx(api), vocabulary(std::move(words)) {}
        void initialize() override {
            if (vocabulary)
                vocabulary(*memApi);
        }

    private:
        Vocabulary vocabulary;
    };

    // Starts as the device memory API does: initialize, the assistant installed and started
    // (so that registering subscribes the updaters), then the Qt object unless withQtObject
    // is false.
    void start(Vocabulary vocabulary, bool withQtObject = true) {
        initialize();
        auto* assistant = new Assistant(this, std::move(vocabulary));
        setAssistant(assistant);
        assistant->initialize();
        if (withQtObject)
            installQtObject();
    }
    void installQtObject() { qtObject = new ModelServiceQObject(this); }
    ModelServiceQObject* qself() const { return qobject_cast<ModelServiceQObject*>(qtObject); }

    int MAPI_incDecMode() const override { return 0; }
    // The editor's knob-mode preference, which the device memory API keeps.
    int MAPI_knobMode() const override { return knobMode; }

    int knobMode = 0;

private:
    ~TestModelService() override = default;
};
