#pragma once

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelInstances.h"
#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelRoot.h"
#include "syssrv/tests/support/ScopedEnvironment.h"

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ModelTest {

using namespace ModelSrv_vst_rack_qx;

// Keeps connection attempts to missing servers short.
inline EvtSrv_vst_rack_qx::EventPortManager* makeManager() {
    // The manager reads the settings once, when it is made.
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment quick{{"EVTSRV_CONNECT_RETRY_TIMES", "1"},
                                                         {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0"}};
    return new EvtSrv_vst_rack_qx::EventPortManager();
}

// A leaf that accepts 0 ... 127 and clamps anything above, as limited parameters do.
class ClampedLeaf : public ModelLeaf<unsigned char> {
public:
    using ModelLeaf<unsigned char>::ModelLeaf;
    bool correctMemory(void* value, unsigned int) override {
        auto* v = static_cast<unsigned char*>(value);
        if (*v > 127) {
            *v = 127;
        }
        return true;
    }
    unsigned int maximum(unsigned char& value) override {
        value = 127;
        return 1;
    }
};

// Records what reaches an updater.
template <typename T> class Recorder : public ModelUpdater<T> {
public:
    void update(ModelPart*, const T& value, unsigned int index) override {
        values.emplace_back(value, index);
    }
    void update(ModelPart*, const char* text, unsigned int) override { texts.emplace_back(text); }
    void initialize(ModelPart*) override { ++initializations; }
    void postIncrease(ModelPart*, unsigned int id) override { increased.push_back(id); }
    void preDecrease(ModelPart*, unsigned int id) override { decreased.push_back(id); }

    std::vector<std::pair<T, unsigned int>> values;
    std::vector<std::string> texts;
    std::vector<unsigned int> increased;
    std::vector<unsigned int> decreased;
    int initializations = 0;
};

// A root that counts the model events it receives.
class CountingRoot : public ModelRoot {
public:
    explicit CountingRoot(EvtSrv_vst_rack_qx::EventPortManager* manager) : ModelRoot(manager) {}

    unsigned int receiveMain(const char* sender, unsigned int event, MemoryHolder* payload,
                             MemoryHolder* reply) override {
        ++received[event];
        return ModelRoot::receiveMain(sender, event, payload, reply);
    }
    unsigned int count(unsigned int event) const {
        auto found = received.find(event);
        return found == received.end() ? 0 : found->second;
    }

    std::map<unsigned int, unsigned int> received;
};

// A small patch: numbers of each width, a text, and a node with an array and a clamped leaf.
class PatchTree : public CountingRoot {
public:
    explicit PatchTree(EvtSrv_vst_rack_qx::EventPortManager* manager) : CountingRoot(manager) {}

    ModelLeaf<unsigned char> level{this, "level"};
    ModelLeaf<unsigned short> cutoff{this, "cutoff"};
    ModelLeaf<unsigned int> flags{this, "flags"};
    ModelLeafString<32> title{this, "title"};
    ModelNode voice{this, "voice"};
    ModelLeaves<unsigned char, 4> steps{&voice, "steps"};
    ClampedLeaf volume{&voice, "volume"};
};

} // namespace ModelTest
