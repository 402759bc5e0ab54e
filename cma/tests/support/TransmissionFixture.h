#pragma once

#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/Assistant.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/model/ModelLeafStr.h"
#include "cma/model/ModelParams.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/addresses/SX.h"
#include "cma/send/addresses/TG.h"
#include "cma/send/addresses/TGInterfaceTable.h"
#include "cma/specs/ParamSpecInterface.h"
#include "cma/sysex/SysExConstants.h"
#include "cma/sysex/SysExMessageBuffer.h"
#include "cma/sysex/TGInterfaceBuffer.h"
#include "cma/tests/support/ParamBlockFixture.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelNodeArray.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <gtest/gtest.h>

namespace cma_test {

using namespace CMA_vst_rack_qx;

// A part block of four 8-bit parameters: index 0 is never sent, 1 and 2 take one data byte,
// 3 takes two.
inline constexpr ParamSpecEntry<unsigned char> kPartRows[] = {
    {"Mode", 128, 127, 0, 0, 0, nullptr},
    {"Volume", 128, 127, 0, 0, 100, nullptr},
    {"Pan", 128, 127, 0, 0, 64, nullptr},
    {"Detune", 128, 127, 0, 0, 64, nullptr},
};
inline constexpr const unsigned char* sysExTestPartTable[4] = {nullptr, SX::MLT::MP_VOLUME,
                                                               SX::MLT::MP_PAN, SX::MLT::MP_DETUNE};
inline constexpr unsigned char sysExSpecTestPartTable[4] = {1, 1, 1, 2};
inline constexpr TGInterfaceTable<4> tgiTestPartTable = {
    0xF0000200u, {nullptr, TG::VC_VOLUME, TG::MP_PAN, nullptr}};

inline ParamSpecInterface<unsigned char>& partSpec() {
    static ParamSpecInterface<unsigned char> spec{kPartRows};
    return spec;
}

class PartNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    PartNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name) : ModelNode(parent, name) {}
    ModelParams<unsigned char> param8{this, "param8", &partSpec()};
};

// Sixteen parts and a name, served in this process.
class MultiRoot : public LocalRoot {
public:
    explicit MultiRoot(EvtSrv_vst_rack_qx::EventPortManager* manager) : LocalRoot(manager) {
        start();
        for (unsigned int p = 0; p < parts.getCount(); ++p) {
            parts[p].param8.initilalize(this, 0, 3);
        }
    }
    ModelSrv_vst_rack_qx::ModelNodeArray<PartNode, 16> parts{this, "part"};
    ModelLeafStr<21> name{this, "name"};
};

// The model assistant, put into the state a test needs (the multi state at start); with a
// bridge, what block updaters built over the assistant send lands there.
class TestAssistant : public Assistant {
public:
    explicit TestAssistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
                           SendMessageBridge* bridge = nullptr)
        : Assistant(manager, nullptr, 16, nullptr, bridge) {
        setState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    }
    void setState(unsigned int state) { getGeneralStateTool()->changeState(state); }
    void setDeviceNumber(unsigned char setting) {
        getDeviceIdTool()->update(nullptr, setting, DeviceIdManagementTool::DeviceNumberIndex);
    }
    GroupIdManagementTool& groups() { return *getGroupIdTool(); }
    ActionStateManagementTool& actions() { return *getActionStateTool(); }
};

// Everything an updater is built with, and the places where its output lands.
class TransmissionTest : public ::testing::Test {
protected:
    EvtSrv_vst_rack_qx::EventPortManager manager;
    MultiRoot root{&manager};
    TestAssistant assistant{&manager};
    krqx::test::RecordingSendMessageBridge bridge;
    TGInterfaceBuffer tgBuffer{12};
    SysExMessageBuffer sysExBuffer{sysExHeaderFormatBulkDump, 128};

    // A user edit unless the test pushes another change-origin id.
    void edit(unsigned int part, unsigned int index, unsigned char value) {
        root.parts[part].param8.set(value, index, true);
    }
};

} // namespace cma_test
