// Feeds untrusted bytes to the parameter blocks' decoders (raw images, holder form in either
// byte order, text form with names that contain spaces) and to a name leaf, under every
// combination of the update and reflect switches. Whatever arrives, a stored value must lie
// within its parameter's range and list. The first byte chooses the decoder, the second the
// switches and the element index.
#include "cma/model/CustomModelRoot.h"
#include "cma/model/ModelLeafStr.h"
#include "cma/model/ModelParams.h"
#include "cma/specs/ParamSpecInterface.h"
#include "cma/specs/ParamSpecListInterface.h"
#include "cma/specs/ValueNameStrings.h"

#include "fuzz/ParamBlockFuzz.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

// The first number of a row is its count of values, followed by the highest and lowest value.
// Shift has 88 - 40 + 1 = 49 values. Channel has 18 because its values come from kChannels, not
// from the whole range 0 to 127.
const ParamSpecEntry<unsigned char> kSpec8[] = {
    {"Mode", 8, 7, 0, 0, 0, SaModeStrings},
    {"Shift", 49, 88, 40, 64, 64, SemitonesStrings},
    {"Channel", 18, 127, 0, 0, 0, ChannelStriongs},
    {"Quantize", 8, 7, 0, 0, 0, ArpQuantizeValueStrings},
};
// Level's count matches its range, 200 - 0 + 1 = 201. Tempo's range holds 3000 - 50 + 1 = 2951
// values against a count of 2949.
const ParamSpecEntry<unsigned short> kSpec16[] = {
    {"Tempo", 2949, 3000, 50, 50, 1200, nullptr},
    {"Level", 201, 200, 0, 100, 100, PercentStrings},
};
// Eighteen values with a gap: 17 to 126 lie within the Channel row's range but are not in its
// list.
const unsigned char kChannels[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 127};

class Spec8 : public ParamSpecListInterface<ParamSpecInterface<unsigned char>> {
public:
    Spec8() : ParamSpecListInterface(kSpec8) {}

protected:
    // Index 2 is the position of the Channel row in kSpec8, so the two must change together. The
    // list is static, so the returned pointer stays valid after the call.
    const ParamSpecValueList<unsigned char>* valueList(unsigned int index) override {
        static const ParamSpecValueList<unsigned char> channels(kChannels);
        return index == 2 ? &channels : nullptr;
    }
};

// Gives param8 a subscriber, so that decoding with updates enabled has someone to notify. The
// using declaration keeps the base class's other update overloads visible beside the override.
class Sink : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;
    void update(ModelSrv_vst_rack_qx::ModelPart*, const unsigned char& v, unsigned int) override {
        last = v;
    }
    unsigned char last = 0;
};

// The specs are declared before the parameter blocks that take their addresses, so they exist
// first and are destroyed last.
class Tree : public CustomModelRoot {
public:
    explicit Tree(EvtSrv_vst_rack_qx::EventPortManager* manager) : CustomModelRoot(manager) {
        startAsLocalServer("", false);
        // The last index is inclusive, hence the element sum minus one.
        param8.initilalize(this, 0, param8.getElementSum() - 1);
        param16.initilalize(this, 0, param16.getElementSum() - 1);
        char empty[21] = {};
        // The buffer is as long as the leaf, 21 bytes, and all zero, so the name starts out empty.
        name.setToServer(empty, ModelPartIndex_All, this, true);
        // Comes after the start values are set, so setting them does not reach the sink.
        param8.subscribe(&sink, false, ModelPartIndex_All);
    }
    ~Tree() override {
        // The sink is declared after param8 and so destroyed before it. Unsubscribing here, while
        // all members still exist, keeps param8 from holding a subscriber that is gone.
        param8.unsubscribe(nullptr, false);
        stop();
    }

    Spec8 spec8;
    ParamSpecInterface<unsigned short> spec16{kSpec16};
    ModelParams<unsigned char> param8{this, "param8", &spec8};
    ModelParams<unsigned short> param16{this, "param16", &spec16};
    ModelLeafStr<21> name{this, "name"};
    Sink sink;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 2048)
        return 0;
    EvtSrv_vst_rack_qx::EventPortManager* manager = krqx::fuzz::quickManager();
    // A new tree for each input, so no stored value or switch carries over from the last one.
    Tree tree(manager);
    const std::uint8_t mode = data[0] % 4;
    const std::uint8_t detail = data[1];
    data += 2;
    size -= 2;
    // Bit 0 forces, bit 1 turns updates off, bit 2 turns reflecting on and bit 3 selects all
    // elements.
    const bool force = (detail & 1) != 0;
    tree.param8.enableUpdate((detail & 2) == 0);
    tree.param16.enableUpdate((detail & 2) == 0);
    tree.name.enableUpdate((detail & 2) == 0);
    tree.param8.enableReflect((detail & 4) != 0);
    tree.param16.enableReflect((detail & 4) != 0);
    tree.name.enableReflect((detail & 4) != 0);
    // With bit 3 clear, the upper four bits give an index from 0 to 5: detail 0x70 gives 7 % 6 =
    // 1. The tables have four and two rows, so 2 and 3 fit only param8, and 4 and 5 fit neither.
    const unsigned int index = (detail & 8) ? ModelPartIndex_All : (detail >> 4) % 6;

    switch (mode) {
    case 0: { // raw images: only as many bytes as the target takes
        // The raw form is passed no length, so the caller must make sure the input is long enough.
        // A size of 0 leaves nothing to decode at this index.
        if (size >= tree.param8.getMemorySize(index) && tree.param8.getMemorySize(index) != 0)
            tree.param8.deserialize(data, index, &tree, force);
        if (size >= tree.param16.getMemorySize(index) && tree.param16.getMemorySize(index) != 0)
            tree.param16.deserialize(data, index, &tree, force);
        // The name is a single leaf and is decoded whole, whatever index was chosen. No other mode
        // feeds it.
        if (size >= 21)
            tree.name.deserialize(data, ModelPartIndex_All, &tree, force);
        break;
    }
    case 1:
    case 2: {
        EvtSrv_vst_rack_qx::MemoryHolder holder(mode == 1
                                                    ? EvtSrv_vst_rack_qx::ByteOrder_LittleEndian
                                                    : EvtSrv_vst_rack_qx::ByteOrder_BigEndian,
                                                static_cast<unsigned int>(size));
        holder.writeBytes(data, static_cast<unsigned int>(size));
        holder.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        tree.param8.deserialize(holder, index, &tree, force);
        // There is no seek between the two calls, so param16 starts wherever param8 left the
        // position.
        tree.param16.deserialize(holder, index, &tree, force);
        break;
    }
    case 3: {
        std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
        tree.param8.deserialize(in, index, &tree, force);
        // Reads on in the same stream, whose error state is not cleared: if param8 ran into the
        // end, param16 is given a stream that has already failed.
        tree.param16.deserialize(in, index, &tree, force);
        std::ostringstream out;
        // Writes out all elements, not just the chosen index, so whatever was stored must also
        // pass through the text writer.
        tree.param8.serialize(out, ModelPartIndex_All);
        break;
    }
    }
    // Only rows whose value count is their range or their list check the allowed values: the
    // tempo row's count is not its range.
    krqx::fuzz::checkStoredValues(tree.param8, true);
    krqx::fuzz::checkStoredValues(tree.param16, false);
    return 0;
}
