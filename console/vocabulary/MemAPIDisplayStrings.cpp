/*
 * Turns parameter values into display text. Requests whose answer depends on other settings, such
 * as a sub-category or an effect parameter used as a destination, are answered first by reading
 * those settings through readValue. Effect types are then named by the assistant under the lock.
 * Whatever is left goes to the base class, whose text may still be replaced or passed to
 * convertMarksFont. A stage that has an answer returns at once, so the order of the stages decides
 * which source wins.
 */
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "console/vocabulary/DeviceAddresses.h"
#include "console/vocabulary/DisplayStringTables.h"
#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"

using namespace DeviceAddresses;
using namespace DisplayStringTables;

namespace {

// One step is a tenth of a cent, so the range 0 to 2047 reads from -102.4 to +102.3.
constexpr int kMasterTuneCentre = 1024;
constexpr int kMasterTuneMaximum = 2047;

bool isOneOf(short value, std::initializer_list<short> set) {
    for (short s : set)
        if (s == value)
            return true;
    return false;
}

// Master tune in cents with one decimal: 1024 is +0.0, 1000 is -2.4.
QString masterTuneText(int value) {
    const int d = value - kMasterTuneCentre;
    // The sign is written apart from the digits because integer division would lose it below one
    // cent: 1019 gives d = -5, and -5 / 10 is 0, yet the text must be -0.5.
    const int magnitude = d < 0 ? -d : d;
    return QStringLiteral("%1%2.%3")
        .arg(d < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 10)
        .arg(magnitude % 10);
}

// Effect parameters whose value names are written with the symbol font's marks: the band gains
// of the multi-band compressor and the levels of the circuit-modelling compressor, whose lowest
// value is minus infinity ("-@dB").
bool effectShowsMarks(int type, short param, int multiBandCompType, int compressor418Type) {
    return (type == multiBandCompType && isOneOf(param, {9, 13, 17})) ||
           (type == compressor418Type && isOneOf(param, {6, 7}));
}

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getDisplayStringForValue(short channel, int second,
                                                              QString* text, QPixmap* picture,
                                                              int value, int sixth, short element,
                                                              short param) const {
    // What only the instrument knows; a case that does not apply falls through.
    if (text && element == kVoiceCommonParam8) {
        if (param == kVoiceCategory1Main || param == kVoiceCategory2Main) {
            const char* name = voiceCategoryName(value);
            if (!name)
                return E_FAIL;
            *text = QLatin1String(name);
            return S_OK;
        }
        if (param == kVoiceCategory1Sub || param == kVoiceCategory2Sub) {
            // The main category sits at the parameter just before its sub-category, and its
            // current value on this channel picks the list the name comes from.
            const int main = readValue(element, static_cast<short>(param - 1), channel);
            const char* name = voiceSubCategoryName(main, value);
            if (!name)
                return E_FAIL;
            *text = QLatin1String(name);
            return S_OK;
        }
        // Where controlNumberParam gives 0 there is no number to append and the request falls
        // through. Otherwise the number has at least two digits, so 7 is shown as (07).
        if (isOneOf(param, {36, 39, 42, 45, 48, 51}) && controlNumberParam(value) != 0) {
            const int number = readValue(kSystemParam8, controlNumberParam(value), 0);
            *text = QStringLiteral("%1(%2)")
                        .arg(QLatin1String(controlSourceName(value)))
                        .arg(number, 2, 10, QLatin1Char('0'));
            return S_OK;
        }
        const bool controllerDestination = isOneOf(param, {37, 40, 43, 46, 49, 52});
        const bool lfoDestination = isOneOf(param, {65, 67, 69});
        // Controller destinations count effect parameters from 1, LFO destinations from 0.
        const int first = controllerDestination ? 1 : 0;
        // With N for kEffectParameterCount, controller values 1 to N mean insertion A and N + 1 to
        // 2N insertion B, while LFO values run from 0 to 2N - 1. Controller value N + 1 and LFO
        // value N both come out as parameter 1 of insertion B. Controller value 0 and values past
        // the end fall through.
        if ((controllerDestination || lfoDestination) && value >= first &&
            value < first + 2 * kEffectParameterCount) {
            const bool insertionA = value < first + kEffectParameterCount;
            const int parameter = (insertionA ? value : value - kEffectParameterCount) - first + 1;
            // The label depends on the effect type the block has now, so the same value can read
            // differently after a type change.
            const int type = readValue(insertionA ? kVoiceInsertionA : kVoiceInsertionB,
                                       kEffectTypeIndex, channel);
            *text = QLatin1String(insertionA ? kDestinationInsAPrefix : kDestinationInsBPrefix) +
                    insertionParameterLabel(type, parameter);
            return S_OK;
        }
    }
    if (text && element == kSystemParam16 && param == kMasterTune && value >= 0 &&
        value <= kMasterTuneMaximum) {
        *text = masterTuneText(value);
        return S_OK;
    }

    // Effect types are named from their block's type list.
    {
        // The lock covers the map lookup and the assistant calls that use its result, and is
        // released before the base class is asked.
        ApiLocker lock(*this);
        if (void* const* typePart = AddressMaps::find(m_maps.typePart, element, param, channel)) {
            const TMemLeaf leaf = leafFromAddress(element, param, channel);
            auto* effects = dynamic_cast<J5VAssistant_vst_rack_qx*>(assistant());
            if (!leaf.part || !text || !effects)
                return E_FAIL;
            // A value out of range fails, while one in range without a name is shown as its
            // number.
            if (value < effects->getMinimum(leaf) || value > effects->getMaximum(leaf))
                return E_FAIL;
            std::string name;
            const bool named = effects->getEffectTypeName(*typePart, value, name);
            *text = named && !name.empty()
                        ? QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
                        : QString::number(value);
            return S_OK;
        }
    }

    const HRESULT result = ModelServiceIMemAPI_vst_rack_qx::MAPI_getDisplayStringForValue(
        channel, second, text, picture, value, sixth, element, param);
    if (result != S_OK || !text)
        return result;
    bool marks = false;
    // The type numbers differ by block: the multi-band compressor is 3 here and 34 in the
    // insertion blocks, the circuit-modelling one 2 and 32.
    if (element == kMultiMasterEffectParam16)
        marks = effectShowsMarks(readValue(element, kEffectTypeIndex, channel), param, 3, 2);
    else if (element == kVoiceInsertionA || element == kVoiceInsertionB)
        marks = effectShowsMarks(readValue(element, kEffectTypeIndex, channel), param, 34, 32);
    else if (element == kMultiPartParam8 && param == kPartOutputSelect && value > 0 &&
             *text == QLatin1String(kOutputSelectNormalVoiceDrumBefore))
        *text = QLatin1String(kOutputSelectNormalVoiceDrumAfter);
    else
        marks = (element == kArpeggioCommonParam8 && param == kSynchroQuantizeValue) ||
                (element == kArpeggioPartParam8 && param == kQuantizeValue) ||
                (element == kVoiceCommonParam8 && param == kLfoPhase) ||
                (element == kVoiceInsertionParam8 && param == kConnectType) ||
                (element >= kFirstVoiceElement && element <= kLastVoiceElement &&
                 param == kCommonLfoPhaseOffset);
    if (marks)
        convertMarksFont(text);
    return S_OK;
}
