/*
 * Moves a part's voice selection through the bank table by bank or by program, and corrects a
 * proposed selection. Each step reads the part's current bank from its "voice" leaf, finds its row
 * in the table, works out the new row and program, and only then writes the leaf. The public step
 * methods differ just in direction and in whether the result is handed back; stepBank and
 * stepProgram do the work. A bank outside the searched rows has no neighbours, so stepping from it
 * does nothing.
 */
#include "cma/model/multi/MultiPartNode.h"

namespace CMA_vst_rack_qx {

namespace {
using Voice = PartVoiceSpecInterface;

// The count is returned as a signed int because stepProgram compares and adds it with a target
// that can be negative. The bank must be a valid row; nothing is checked here.
int programsOf(unsigned int bank) {
    return MultiParameterModel::voiceProgramNumberSum[bank];
}
} // namespace

unsigned char MultiParameterModel::PartNode::voiceValue(unsigned int index) {
    unsigned char value = 0;
    voice.get(value, index, false);
    return value;
}

unsigned int MultiParameterModel::PartNode::currentBankSelectIndx(unsigned int& count,
                                                                  bool withLast) {
    unsigned int index = 0;
    // The boolean result is not needed, since a miss leaves an index that is not below count.
    getBankSelectIndx(voiceValue(Voice::BankSelectMsbIndex), voiceValue(Voice::BankSelectLsbIndex),
                      index, count, withLast);
    return index;
}

bool MultiParameterModel::PartNode::correctBankSelAndProgramNum(unsigned char& msb,
                                                                unsigned char& lsb,
                                                                unsigned char& program,
                                                                bool withLast) {
    if (!checkBankSelect(msb, lsb, withLast)) {
        msb = voiceValue(Voice::BankSelectMsbIndex);
        lsb = voiceValue(Voice::BankSelectLsbIndex);
    }
    unsigned int index = 0;
    unsigned int count = 0;
    // Looked up again because the part's own bank may itself be outside the search: a part on (63,
    // 60) without withLast keeps that bank and gets program 0. Otherwise the program is cut to the
    // bank's last one, so 200 in bank (63, 5) becomes 127 and 5 in bank (127, 0) becomes 0.
    if (!getBankSelectIndx(msb, lsb, index, count, withLast))
        program = 0;
    else if (program >= voiceProgramNumberSum[index])
        program = static_cast<unsigned char>(voiceProgramNumberSum[index] - 1);
    return true;
}

bool MultiParameterModel::PartNode::incrementBankSelect(bool withLast, bool limitProgram) {
    return stepBank(1, withLast, limitProgram);
}

bool MultiParameterModel::PartNode::decrementBankSelect(bool withLast, bool limitProgram) {
    return stepBank(-1, withLast, limitProgram);
}

bool MultiParameterModel::PartNode::stepBank(int direction, bool withLast, bool limitProgram) {
    unsigned int count = 0;
    const unsigned int bank = currentBankSelectIndx(count, withLast);
    // The test for a missing bank has to come first, since adding 1 to an index with all bits set
    // would wrap to 0 and pass as a valid row.
    if (bank >= count || (direction > 0 && bank + 1 >= count) || (direction < 0 && bank == 0))
        return false;
    const unsigned int next = direction > 0 ? bank + 1 : bank - 1;
    voice.set(voiceBankSelTable[next][0], Voice::BankSelectMsbIndex, true);
    voice.set(voiceBankSelTable[next][1], Voice::BankSelectLsbIndex, true);
    // Stepping up from bank (0, 0) with program 40 leads to (127, 0), which has a single program,
    // so the program becomes 0. It is written even when it already fits.
    if (limitProgram) {
        unsigned char program = voiceValue(Voice::ProgramNumberIndex);
        if (program >= programsOf(next))
            program = static_cast<unsigned char>(programsOf(next) - 1);
        voice.set(program, Voice::ProgramNumberIndex, true);
    }
    return true;
}

bool MultiParameterModel::PartNode::incrementProgramNumber(unsigned short step, bool withLast,
                                                           bool acrossBanks) {
    // Placeholders for the results, which this form does not hand back.
    unsigned char msb = 0, lsb = 0, program = 0;
    return stepProgram(msb, lsb, program, step, withLast, acrossBanks);
}

bool MultiParameterModel::PartNode::incrementProgramNumber(unsigned char& msb, unsigned char& lsb,
                                                           unsigned char& program,
                                                           unsigned short step, bool withLast,
                                                           bool acrossBanks) {
    return stepProgram(msb, lsb, program, step, withLast, acrossBanks);
}

bool MultiParameterModel::PartNode::decrementProgramNumber(unsigned short step, bool withLast,
                                                           bool acrossBanks) {
    unsigned char msb = 0, lsb = 0, program = 0;
    return stepProgram(msb, lsb, program, -static_cast<int>(step), withLast, acrossBanks);
}

bool MultiParameterModel::PartNode::decrementProgramNumber(unsigned char& msb, unsigned char& lsb,
                                                           unsigned char& program,
                                                           unsigned short step, bool withLast,
                                                           bool acrossBanks) {
    return stepProgram(msb, lsb, program, -static_cast<int>(step), withLast, acrossBanks);
}

bool MultiParameterModel::PartNode::stepProgram(unsigned char& msb, unsigned char& lsb,
                                                unsigned char& program, int delta, bool withLast,
                                                bool acrossBanks) {
    unsigned int count = 0;
    const unsigned int current = currentBankSelectIndx(count, withLast);
    if (current >= count)
        return false;
    const unsigned char currentProgram = voiceValue(Voice::ProgramNumberIndex);
    unsigned int bank = current;
    int target = currentProgram + delta;
    if (delta >= 0) {
        // Each pass uses up one bank's programs. From (0, 0), program 126, a step of 5 gives 131;
        // less 128 that is 3 in (127, 0), and less its single program it is 2 in (63, 32). Without
        // acrossBanks the same step stops at 127.
        while (target >= programsOf(bank)) {
            if (!acrossBanks || bank + 1 >= count) {
                target = programsOf(bank) - 1;
                break;
            }
            target -= programsOf(bank);
            ++bank;
        }
    } else {
        // The reverse walk adds the size of the bank being entered, not of the one being left.
        // From (63, 32), program 2, a step of 5 down gives -3, then -2 in (127, 0), then 126 in
        // (0, 0).
        while (target < 0) {
            if (!acrossBanks || bank == 0) {
                target = 0;
                break;
            }
            --bank;
            target += programsOf(bank);
        }
    }
    // Assigned before the comparison below, so the caller receives the current selection even when
    // nothing changes and the result is false.
    msb = voiceBankSelTable[bank][0];
    lsb = voiceBankSelTable[bank][1];
    program = static_cast<unsigned char>(target);
    if (bank == current && program == currentProgram)
        return false;
    // All three values are written even if only the program moved, the bank before the program.
    voice.set(msb, Voice::BankSelectMsbIndex, true);
    voice.set(lsb, Voice::BankSelectLsbIndex, true);
    voice.set(program, Voice::ProgramNumberIndex, true);
    return true;
}

} // namespace CMA_vst_rack_qx
