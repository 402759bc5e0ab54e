/*
 * Takes a copy of every part before a multi is received and, when the transfer ends, writes back
 * the copies from the first part whose run is missing. hold comes first, arrived notes footers
 * only while holding, and end uses the copies up, so a second end changes nothing.
 */
#include "console/assistant/MultiReceiveGuard.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

using namespace J5VEditorMidi_vst_rack_qx;

namespace {

constexpr unsigned char kFooterHigh = 0x0F;
constexpr unsigned char kMultiMiddle = 0x5F;
constexpr unsigned char kPartMiddle = 0x30;

} // namespace

void MultiReceiveGuard::hold(J5VIMemAPI_vst_rack_qx& api) {
    holding = true;
    multiStored = false;
    partsArrived.reset();
    for (int part = 0; part < ImageSets::kPartCount; ++part)
        if (api.readPartSet(part, held[static_cast<std::size_t>(part)]) != S_OK)
            held[static_cast<std::size_t>(part)] = {};
}

void MultiReceiveGuard::arrived(const Address& end) {
    if (!holding || end.high != kFooterHigh)
        return;
    if (end.middle == kMultiMiddle)
        multiStored = true;
    else if (end.middle == kPartMiddle && end.low < ImageSets::kPartCount)
        partsArrived.set(end.low);
}

MultiReceiveGuard::Outcome MultiReceiveGuard::end(J5VIMemAPI_vst_rack_qx& api) {
    Outcome outcome;
    if (!holding)
        return outcome;
    holding = false;
    // Before the multi's run was stored nothing of the multi changed.
    outcome.multiKept = multiStored;
    // If parts 0, 1 and 3 arrived after the multi, first stops at 2: parts 0 and 1 are kept, and
    // part 3 is put back along with part 2.
    int first = 0;
    while (multiStored && first < ImageSets::kPartCount &&
           partsArrived.test(static_cast<std::size_t>(first)))
        outcome.kept.set(static_cast<std::size_t>(first++));
    for (int part = multiStored ? first : ImageSets::kPartCount; part < ImageSets::kPartCount;
         ++part)
        if (api.writePartSet(part, held[static_cast<std::size_t>(part)]) != S_OK)
            outcome.lost.set(static_cast<std::size_t>(part));
    held = {};
    return outcome;
}
