#pragma once

namespace CMA_vst_rack_qx {

// The part that voice-block messages address (part-set control) and the target of a received
// bulk while the job tools take it.
class RecevedMidiCtrlManagementTool {
public:
    static constexpr unsigned char NoBulkTarget = 0xFF;

    // limit: the number of parts; partSetControl: the part addressed at start.
    RecevedMidiCtrlManagementTool(unsigned int limit, unsigned int partSetControl)
        : limit_(limit), partSetControl_(partSetControl) {}
    virtual ~RecevedMidiCtrlManagementTool() = default;

    void setBulkCtrlTarget(unsigned char target, unsigned char number) {
        bulkTarget_ = target;
        bulkNumber_ = number;
    }
    void clearBulkCtrlTarget() { setBulkCtrlTarget(NoBulkTarget, NoBulkTarget); }
    unsigned char getBulkCtrlTarget() const { return bulkTarget_; }
    unsigned char getBulkCtrlNumber() const { return bulkNumber_; }

    // Stores value when it differs and the current value is below the limit; returns the
    // previous value in every case. Once a value at or above the limit is stored it stays.
    unsigned int setPartSetCtrl(unsigned int value) {
        const unsigned int previous = partSetControl_;
        if (value != partSetControl_ && partSetControl_ < limit_)
            partSetControl_ = value;
        return previous;
    }
    unsigned int getPartSetCtrl() const { return partSetControl_; }

private:
    unsigned int limit_;
    unsigned int partSetControl_;
    unsigned char bulkTarget_ = NoBulkTarget;
    unsigned char bulkNumber_ = NoBulkTarget;
};

} // namespace CMA_vst_rack_qx
