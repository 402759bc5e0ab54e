/*
 * Records which model leaf stands for each device address and plug-in parameter id, and resolves
 * both with the voice mode taken into account. The registering methods fill m_maps, and the two
 * lookups read it under the API lock. In voice mode a leaf that has a counterpart is exchanged for
 * it; otherwise the registered leaf is returned. A type leaf has to be registered before its voice
 * mode pair, because the pairing passes on a type index only if it finds one.
 */
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"

namespace {

// The one leaf a map of maps holds for (outer, inner); null when it holds none.
const TMemLeaf* pairedLeaf(const QHash<void*, QHash<int, TMemLeaf>>& map, const TMemLeaf& leaf) {
    const QHash<int, TMemLeaf>* inner = AddressMaps::find(map, leaf.part);
    return inner ? AddressMaps::find(*inner, leaf.index) : nullptr;
}

} // namespace

void J5VIMemAPI_vst_rack_qx::addAssistantTypeMap(const QString& blockName, const QString& paramName,
                                                 short element, short param, short channel,
                                                 void* part, int index) {
    addAssistantMap(blockName, paramName, element, param, channel, part, index);
    m_maps.typePart[element][param][channel] = part;
    m_maps.typeIndex[part] = index;
}

void J5VIMemAPI_vst_rack_qx::addVoiceModeParamMap(void* part, int index, void* voicePart,
                                                  int voiceIndex) {
    // The counterpart's changes must reach this API as the multi-side leaf's do.
    if (dynamic_cast<J5VAssistant_vst_rack_qx*>(assistant()))
        subscribeUpdater(voicePart);
    m_maps.voiceMode[part][index] = TMemLeaf{voicePart, voiceIndex};
    m_maps.reverseVoiceMode[voicePart][voiceIndex] = TMemLeaf{part, index};
    // Only the pair of the type leaf itself passes this test. If part's type index is 3, a call
    // with index 3 and voiceIndex 5 stores 5 for voicePart; a call with index 4 leaves typeIndex
    // alone.
    if (const int* type = AddressMaps::find(m_maps.typeIndex, part); type && *type == index)
        m_maps.typeIndex[voicePart] = voiceIndex;
}

void J5VIMemAPI_vst_rack_qx::addVSTAssistantMap(short element, short param, short channel,
                                                void* part, int index) {
    m_maps.vstLeaf[MAPI_getVSTParamID(element, param, channel, nullptr)] = TMemLeaf{part, index};
}

void J5VIMemAPI_vst_rack_qx::addVSTIndexUsedMap(short element, short param, short channel) {
    m_maps.vstIndexUsed[MAPI_getVSTParamID(element, param, channel, nullptr)] = true;
}

void J5VIMemAPI_vst_rack_qx::addVSTForceUpdateMap(short element, short param, short channel) {
    m_maps.vstForceUpdate[MAPI_getVSTParamID(element, param, channel, nullptr)] = true;
}

void J5VIMemAPI_vst_rack_qx::addVSTInsideValMap(short element, short param, short channel) {
    // The channel comes before the param here, unlike in this method's parameter list.
    m_maps.vstInside[MAPI_getVSTParamID(element, param, channel, nullptr)] =
        IMemAPI::TSingleBaseAddress{element, channel, param};
}

TMemLeaf J5VIMemAPI_vst_rack_qx::leafFromAddress(short element, short param, short channel) const {
    ApiLocker lock(*this);
    const TMemLeaf leaf = ModelServiceIMemAPI_vst_rack_qx::leafFromAddress(element, param, channel);
    if (!m_voiceMode)
        return leaf;
    const TMemLeaf* counterpart = pairedLeaf(m_maps.voiceMode, leaf);
    return counterpart ? *counterpart : leaf;
}

TMemLeaf J5VIMemAPI_vst_rack_qx::leafFromParamID(unsigned int id) const {
    ApiLocker lock(*this);
    // The cached leaf already has the voice mode exchange applied, so it can be returned directly.
    if (id == m_maps.cachedVstId)
        return m_maps.cachedVstLeaf;
    m_maps.cachedVstId = id;
    const TMemLeaf* entry = AddressMaps::find(m_maps.vstLeaf, id);
    // An unregistered id gives a null part and index -1, and this answer is cached too.
    TMemLeaf leaf = entry ? *entry : TMemLeaf{nullptr, -1};
    if (entry && m_voiceMode) {
        if (const TMemLeaf* counterpart = pairedLeaf(m_maps.voiceMode, leaf))
            leaf = *counterpart;
    }
    m_maps.cachedVstLeaf = leaf;
    return leaf;
}

void J5VIMemAPI_vst_rack_qx::setVoiceModeMaps(bool voiceMode) {
    ApiLocker lock(*this);
    m_voiceMode = voiceMode;
    // Without this, the last id would go on giving the leaf of the previous mode.
    m_maps.resetVstCache();
}
