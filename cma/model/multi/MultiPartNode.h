#pragma once

#include "cma/model/ExceptionalParam8Base.h"
#include "cma/model/ModelParams.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/PartParam8SpecInterface.h"
#include "cma/model/multi/PartVoiceSpecInterface.h"
#include "cma/specs/ParamSpecInterface.h"

#include "syssrv/modelsrv/ModelNode.h"

namespace CMA_vst_rack_qx {

// One part of the multi, at index getId() of "parts": leaf "voice" (bank select MSB, LSB,
// program number), node "eq" and leaf "param8" (55 parameters), in this order.
class MultiParameterModel::PartNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    static constexpr unsigned int InsertionSwitchIndex = 54;
    static constexpr unsigned int ReceiveChannelIndex =
        PartParam8SpecInterface::ReceiveChannelIndex;

    // "eq": leaf "param8" (7 parameters).
    class EqNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        EqNode(ModelPart* parent, const char* name);
        // Sets every parameter to its initial value, in index order.
        void initialize(bool force);

    private:
        ParamSpecInterface<unsigned char> param8Spec_;

    public:
        ModelParams<unsigned char> param8{this, "param8", &param8Spec_};
    };

    // The part's "param8": each part starts on its own receive channel and only the first eight
    // start with their insertion on; switching an insertion on is refused (stored as off) while
    // eight parts have theirs on. The count of switched-on insertions lives in the multi root.
    class ExceptionalParam8 : public ExceptionalParam8Base {
    public:
        ExceptionalParam8(PartParam8SpecInterface* spec, ModelPart* parent, const char* name);

        unsigned char initial() override;
        bool correctMemoryChild(void* value, unsigned int index) override;

        // The multi root's insertion count (0 outside a multi), and one up or down (never below 0).
        unsigned char getInsCount();
        void incInsCount();
        void decInsCount();

    private:
        bool correctInsertionSwitch(unsigned char& count, unsigned char& value);
        MultiParameterModel* multi();
    };

    PartNode(ModelPart* parent, const char* name);

    // Sets "voice", "eq" and "param8" to their initial values, in index order.
    void initialize(bool force);

    // The position of the part's bank among the searched voice banks (all bits set when it is
    // not one of them); count becomes 15, or 16 withLast.
    unsigned int currentBankSelectIndx(unsigned int& count, bool withLast);
    // Makes (msb, lsb, program) a selectable voice: a bank that is not searched becomes the
    // part's own bank, a program beyond the bank its last program (0 when the part's own bank is
    // not searched either). Writes nothing; true.
    bool correctBankSelAndProgramNum(unsigned char& msb, unsigned char& lsb, unsigned char& program,
                                     bool withLast);
    // Selects the next (previous) searched bank, forced; limitProgram keeps the program within
    // the new bank and writes it back. False, nothing written, at either end or for a bank that
    // is not searched.
    bool incrementBankSelect(bool withLast, bool limitProgram);
    bool decrementBankSelect(bool withLast, bool limitProgram);
    // Moves the program by step, within the bank or, acrossBanks, on into the neighbouring
    // banks, stopping at the first and last program of the searched banks. The chosen bank and
    // program are handed back and written (forced) when they differ from the part's; false
    // when nothing changed or the part's bank is not searched (then nothing is handed back).
    bool incrementProgramNumber(unsigned short step, bool withLast, bool acrossBanks);
    bool incrementProgramNumber(unsigned char& msb, unsigned char& lsb, unsigned char& program,
                                unsigned short step, bool withLast, bool acrossBanks);
    bool decrementProgramNumber(unsigned short step, bool withLast, bool acrossBanks);
    bool decrementProgramNumber(unsigned char& msb, unsigned char& lsb, unsigned char& program,
                                unsigned short step, bool withLast, bool acrossBanks);

private:
    bool stepBank(int direction, bool withLast, bool limitProgram);
    bool stepProgram(unsigned char& msb, unsigned char& lsb, unsigned char& program, int delta,
                     bool withLast, bool acrossBanks);
    unsigned char voiceValue(unsigned int index);

    PartVoiceSpecInterface voiceSpec_;
    PartParam8SpecInterface param8Spec_;

public:
    ModelParams<unsigned char> voice{this, "voice", &voiceSpec_};
    EqNode eq{this, "eq"};
    ExceptionalParam8 param8{&param8Spec_, this, "param8"};
};

} // namespace CMA_vst_rack_qx
