// Every interface the layer declares has an identifier of its own, and the private interfaces of
// one family of hosts are asked for without being required: a host like Ardour answers none of
// them, and asking leaves null behind.
#include "platform/vst3/abi/IAudioProcessor.h"
#include "platform/vst3/abi/IComponent.h"
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IHostApplication.h"
#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/abi/IMidiMapping.h"
#include "platform/vst3/abi/IPlugView.h"
#include "platform/vst3/abi/IRunLoop.h"
#include "platform/vst3/abi/IUnitInfo.h"
#include "platform/vst3/abi/IUpdateHandler.h"
#include "platform/vst3/extensions/IDeviceList.h"
#include "platform/vst3/extensions/IExternalEffectUsingSKI.h"
#include "platform/vst3/extensions/IHostApplicationW.h"
#include "platform/vst3/extensions/IHostClasses.h"
#include "platform/vst3/extensions/IPortRegistry.h"
#include "platform/vst3/host/HostApplication.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// The identifiers are copied while static objects are initialised, so each must have its value by
// then; one still zero would fail the isValid check below. An interface missing from both lists is
// not tested for uniqueness.
const std::vector<FUID> kPublic = {
    FUnknown::iid,
    IPluginBase::iid,
    IPluginFactory::iid,
    IPluginFactory2::iid,
    IPluginFactory3::iid,
    IComponent::iid,
    IAudioProcessor::iid,
    IParameterChanges::iid,
    IParamValueQueue::iid,
    IEventList::iid,
    IEditController::iid,
    IEditController2::iid,
    IConnectionPoint::iid,
    IMessage::iid,
    IAttributeList::iid,
    IUnitInfo::iid,
    IMidiMapping::iid,
    IPlugView::iid,
    IParameterFinder::iid,
    IBStream::iid,
    ISizeableStream::iid,
    IHostApplication::iid,
    IPlugInterfaceSupport::iid,
    IComponentHandler::iid,
    IComponentHandler2::iid,
    IPlugFrame::iid,
    IRunLoop::iid,
    IEventHandler::iid,
    ITimerHandler::iid,
    IUpdateHandler::iid,
    IDependent::iid,
    IString::iid,
};

// This list serves two tests: its entries must be unique, and a plain host must refuse every one,
// so an interface that HostApplication answers by default does not belong here. Some entries, such
// as kVSTServiceClassId, are not the iid of an interface but must be just as distinct.
const std::vector<FUID> kOneHostFamily = {
    IHostApplicationW::iid,
    IHostApplicationA::iid,
    IHostClasses::iid,
    IComponentFactory::iid,
    IExtensionVSTServiceGetter::iid,
    kVSTServiceClassId,
    IExternalEffectUsingSKI::iid,
    IPortRegistry::iid,
    IComponentPortHandler::iid,
    IBusDescriptor::iid,
    IDeviceList::iid,
    IDevice::iid,
    IValue::iid,
    IConnector::iid,
    kIValueNotUnicodeID,
    kIDeviceNotUnicodeID,
};

TEST(InterfaceIdTest, EveryIdentifierIsItsOwn) {
    // One set spans both lists, so a clash between a public and a private identifier shows as
    // well. insert reports false in second when the text is already there.
    std::set<std::string> seen;
    for (const auto* list : {&kPublic, &kOneHostFamily})
        for (const FUID& id : *list) {
            EXPECT_TRUE(id.isValid());
            EXPECT_TRUE(seen.insert(id.toString()).second) << id.toString();
        }
}

TEST(InterfaceIdTest, APlainHostAnswersNoneOfOneFamilysInterfaces) {
    // No WideIdentity is passed; with one, the host would answer IHostApplicationW and the loop
    // would fail.
    auto host = IPtr<HostApplication>::adopt(new HostApplication(u"Ardour"));
    for (const FUID& id : kOneHostFamily) {
        // A non-null start value proves that the refusal itself writes the null.
        void* obj = reinterpret_cast<void*>(1);
        EXPECT_EQ(host->unknown()->queryInterface(id.data(), &obj), kNoInterface) << id.toString();
        EXPECT_EQ(obj, nullptr);
    }
    // This success shows that the refusals above are selective and not the answer of a host that
    // refuses everything.
    EXPECT_TRUE(queryInterface<IHostApplication>(host->unknown()));
}

} // namespace
