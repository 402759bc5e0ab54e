#pragma once

namespace CMA_vst_rack_qx {

// The registered or non-registered parameter number pending on one MIDI channel. At most one
// of the two is active; a number is active once both its bytes were received.
class RegisterdParameterManagementTool {
public:
    static constexpr unsigned char NotReceived = 0xFF;

    RegisterdParameterManagementTool() = default;
    virtual ~RegisterdParameterManagementTool() = default;

    void receivedRPNMsb(unsigned char v) {
        rpnMsb_ = v;
        rpnActive_ = bothReceived(rpnMsb_, rpnLsb_);
        nrpnActive_ = 0;
    }
    void receivedRPNLsb(unsigned char v) {
        rpnLsb_ = v;
        rpnActive_ = bothReceived(rpnMsb_, rpnLsb_);
        nrpnActive_ = 0;
    }
    void receivedNRPNMsb(unsigned char v) {
        nrpnMsb_ = v;
        rpnActive_ = 0;
        nrpnActive_ = bothReceived(nrpnMsb_, nrpnLsb_);
    }
    void receivedNRPNLsb(unsigned char v) {
        nrpnLsb_ = v;
        rpnActive_ = 0;
        nrpnActive_ = bothReceived(nrpnMsb_, nrpnLsb_);
    }
    void resetRPN() {
        rpnMsb_ = NotReceived;
        rpnLsb_ = NotReceived;
        rpnActive_ = 0;
    }
    // Forgets the LSB only: the MSB of a non-registered number is kept.
    void resetNRPN() {
        nrpnLsb_ = NotReceived;
        nrpnActive_ = 0;
    }
    // number = the two bytes as (MSB << 8 | LSB) & 0x7F7F; answers whether an RPN is active.
    bool isRPN(unsigned short& number) const {
        number = combine(rpnMsb_, rpnLsb_);
        return rpnActive_ != 0;
    }
    bool isNRPN(unsigned short& number) const {
        number = combine(nrpnMsb_, nrpnLsb_);
        return nrpnActive_ != 0;
    }

private:
    static unsigned char bothReceived(unsigned char msb, unsigned char lsb) {
        return msb != NotReceived && lsb != NotReceived ? 1 : 0;
    }
    static unsigned short combine(unsigned char msb, unsigned char lsb) {
        return static_cast<unsigned short>((msb * 256 + lsb) & 0x7F7F);
    }

    unsigned char rpnActive_ = 0;
    unsigned char rpnMsb_ = NotReceived;
    unsigned char rpnLsb_ = NotReceived;
    unsigned char nrpnActive_ = 0;
    unsigned char nrpnMsb_ = NotReceived;
    unsigned char nrpnLsb_ = NotReceived;
};

} // namespace CMA_vst_rack_qx
