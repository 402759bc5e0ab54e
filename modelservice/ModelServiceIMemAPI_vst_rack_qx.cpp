/*
 * Keeps the tables that tie memory addresses to model leaves or to inside values, and answers
 * look-ups in both directions. Registering a leaf fills a forward and a reverse map and subscribes
 * its part through the assistant; registering an inside value stores its range, default and
 * current value. Look-ups by address and by leaf share one cached pair, so even const methods
 * change state and take the API mutex. The assistant has to be installed after initialize, which
 * clears the pointer, and before the first registration. On the way down, terminate stops the
 * delivery task, drops the updaters and only then deletes the assistant.
 */
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include "memapi/MemAPITask.h"
#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"
#include "modelservice/ModelServiceQObject_vst_rack_qx.h"
#include "modelservice/ResultCode.h"

#include <algorithm>

using ModelServiceResults::answer;
using ModelServiceResults::fail;

namespace {

// The longest time terminate blocks on the delivery task, ten seconds.
constexpr unsigned long kTaskStopWaitMs = 10000;

// Raises count above every non-negative channel key of the element's params.
template <typename V> void countChannels(const AddressMap<V>& map, short element, int& count) {
    const auto* params = AddressMaps::find(map, element);
    if (!params)
        return;
    // Gaps count too: channels 0 and 5 alone give 6. Starting from the count passed in lets one
    // total run over several maps.
    for (const auto& channels : *params)
        for (const auto& [channel, value] : channels)
            if (channel >= count)
                count = channel + 1;
}

} // namespace

ModelServiceIMemAPI_vst_rack_qx::ModelServiceIMemAPI_vst_rack_qx() = default;

ModelServiceIMemAPI_vst_rack_qx::~ModelServiceIMemAPI_vst_rack_qx() = default;

HRESULT ModelServiceIMemAPI_vst_rack_qx::initialize() {
    modelAssistant = nullptr;
    commitPending = false;
    updatesEnabled = true;
    // Address and leaf are reset as a pair, since each is handed out as the answer to the other.
    cachedAddress = {-1, -1, -1};
    cachedLeaf = {nullptr, -1};
    return StdIMemAPI::initialize();
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::terminate() {
    if (task) {
        task->requestTermination();
        // A thread still running after the wait cannot be destroyed; it is left to the process.
        if (task->wait(kTaskStopWaitMs)) {
            delete task;
            task = nullptr;
        }
    }
    if (modelAssistant) {
        // Looping over a copy stays valid even if dropping an updater changes the member list. The
        // assistant does the dropping, so it is deleted after the loop.
        const QList<void*> parts = subscribedParts;
        for (void* part : parts)
            modelAssistant->deleteUpdater(part);
        delete modelAssistant;
        modelAssistant = nullptr;
    }
    return StdIMemAPI::terminate();
}

// Install the assistant before registering leaves: subscribeUpdater silently skips parts while the
// pointer is null, although their leaves still enter the maps.
void ModelServiceIMemAPI_vst_rack_qx::setAssistant(ModelServiceAssistant_vst_rack_qx* assistant) {
    modelAssistant = assistant;
}

// The device memory API takes a reinitialised part's values afresh; nothing waits for it here.
void ModelServiceIMemAPI_vst_rack_qx::initializeLeaves(void*) {}

ModelServiceQObject* ModelServiceIMemAPI_vst_rack_qx::modelServiceQObject() const {
    return qobject_cast<ModelServiceQObject*>(qtObject);
}

void ModelServiceIMemAPI_vst_rack_qx::addAssistantMap(const QString& blockName,
                                                      const QString& paramName, short element,
                                                      short param, short channel, void* part,
                                                      int index) {
    addAssistantLeaf(element, param, channel, part, index);
    addNamedAddressMap(blockName, paramName, element, param);
}

// Registering an address again overwrites its forward entry, while the earlier leaf keeps its
// reverse entry. The cached pair is not refreshed here, so registration has to come before
// look-ups.
void ModelServiceIMemAPI_vst_rack_qx::addAssistantLeaf(short element, short param, short channel,
                                                       void* part, int index) {
    subscribeUpdater(part);
    leafMap[element][param][channel] = TMemLeaf{part, index};
    // The base address is ordered element, channel, param, unlike the arguments: element 8, param
    // 3, channel 1 is stored as {8, 1, 3}.
    reverseLeafMap.insert(TMemLeaf{part, index},
                          IMemAPI::TSingleBaseAddress{element, channel, param});
}

void ModelServiceIMemAPI_vst_rack_qx::subscribeUpdater(void* part) {
    // A block registers its leaves one after another, all in the same part: the part subscribed
    // last needs no look-up.
    if (!subscribedParts.isEmpty() && subscribedParts.constLast() == part)
        return;
    // Without an assistant nothing is recorded, so a later leaf of the same part can still
    // subscribe it. List and set must grow together: the set decides whether a part is new, the
    // list is what terminate walks.
    if (modelAssistant && !subscribedPartSet.contains(part)) {
        modelAssistant->addUpdater(part);
        subscribedParts.append(part);
        subscribedPartSet.insert(part);
    }
}

// Reads the reverse map without the lock or the cached pair, and reports an unknown leaf as null
// where addressFromLeaf gives zeros.
const IMemAPI::TSingleBaseAddress*
ModelServiceIMemAPI_vst_rack_qx::registeredAddress(const TMemLeaf& leaf) const {
    return reverseLeafMap.find(leaf);
}

// All four maps must hold the same addresses, because MAPI_setIndParam needs the value and both
// bounds to store anything. Registering an address again puts its value back to the default.
void ModelServiceIMemAPI_vst_rack_qx::addInsideValMap(const QString& blockName,
                                                      const QString& paramName, short element,
                                                      short param, short channel, int minimum,
                                                      int maximum, int defaultValue) {
    addNamedAddressMap(blockName, paramName, element, param);
    insideMinimumMap[element][param][channel] = minimum;
    insideMaximumMap[element][param][channel] = maximum;
    insideDefaultMap[element][param][channel] = defaultValue;
    insideValueMap[element][param][channel] = defaultValue;
    // The starting value counts as a change, so a reader comparing counts does not hold on to an
    // older reading.
    ++insideValueChangeCount;
}

void ModelServiceIMemAPI_vst_rack_qx::addInsideValNameMap(short element, short param,
                                                          std::string (*nameOf)(int)) {
    insideNameMap[element][param] = nameOf;
}

void ModelServiceIMemAPI_vst_rack_qx::addIndexUsedMap(short element, short param, short channel) {
    indexUsedMap[element][param][channel] = true;
}

void ModelServiceIMemAPI_vst_rack_qx::addForceUpdateMap(short element, short param, short channel) {
    forceUpdateMap[element][param][channel] = true;
}

void ModelServiceIMemAPI_vst_rack_qx::addParamNameMap(short element, short param,
                                                      const char* name) {
    paramNameMap[element][param] = name;
}

// Asking for the minimum, maximum and value of one address in turn costs a single map search. A
// miss is cached as well, as a leaf without a part.
TMemLeaf ModelServiceIMemAPI_vst_rack_qx::leafFromAddress(short element, short param,
                                                          short channel) const {
    ApiLocker lock(*this);
    if (cachedAddress.element != element || cachedAddress.param != param ||
        cachedAddress.channel != channel) {
        cachedAddress = {element, channel, param};
        const TMemLeaf* leaf = AddressMaps::find(leafMap, element, param, channel);
        cachedLeaf = leaf ? *leaf : TMemLeaf{};
    }
    return cachedLeaf;
}

// Callers test just the part of the result: a non-null part also proves that modelAssistant can be
// used.
TMemLeaf ModelServiceIMemAPI_vst_rack_qx::servedLeaf(short element, short param,
                                                     short channel) const {
    return modelAssistant ? leafFromAddress(element, param, channel) : TMemLeaf{};
}

IMemAPI::TSingleBaseAddress ModelServiceIMemAPI_vst_rack_qx::addressFromLeaf(TMemLeaf leaf) const {
    ApiLocker lock(*this);
    if (leaf == cachedLeaf)
        return cachedAddress;
    const IMemAPI::TSingleBaseAddress* address = reverseLeafMap.find(leaf);
    if (!address)
        return {0, 0, 0};
    // Only a hit replaces the cached pair; an unknown leaf leaves it as it was.
    cachedLeaf = leaf;
    cachedAddress = *address;
    return *address;
}

int ModelServiceIMemAPI_vst_rack_qx::MAPI_getNumElements(int* code) const {
    ApiLocker lock(*this);
    return answer(code, S_OK, static_cast<int>(leafMap.size()));
}

int ModelServiceIMemAPI_vst_rack_qx::MAPI_getNumParams(short element, int* code) const {
    ApiLocker lock(*this);
    const auto* params = AddressMaps::find(leafMap, element);
    return params ? answer(code, S_OK, static_cast<int>(params->size())) : fail(code);
}

int ModelServiceIMemAPI_vst_rack_qx::MAPI_getNumChannels(short element, int* code) const {
    ApiLocker lock(*this);
    // Failing before the cache is written means that an element registered later can still be
    // counted.
    if (!leafMap.contains(element) && !insideValueMap.contains(element))
        return fail(code);
    if (const int* cached = AddressMaps::find(channelCountCache, element))
        return answer(code, S_OK, *cached);
    int count = 0;
    countChannels(leafMap, element, count);
    countChannels(insideValueMap, element, count);
    // Registration does not drop this entry, so ask for the count once all channels of the element
    // are registered.
    channelCountCache.insert(element, count);
    return answer(code, S_OK, count);
}
