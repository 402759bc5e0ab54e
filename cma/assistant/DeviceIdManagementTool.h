#pragma once

#include "cma/model/ModelParams.h"

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

// The device-number setting of the system block (0 to 15 a device number, 16 all, 17 off),
// kept current once watchBegins() has subscribed to the block.
class DeviceIdManagementTool : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    // Index of "Device Number" in the system 8-bit block.
    static constexpr unsigned int DeviceNumberIndex = 43;
    static constexpr unsigned char DeviceNumberAll = 16;
    static constexpr unsigned char DeviceNumberOff = 17;

    // Reads the setting from systemParam8 (the system model's 8-bit block, not owned); without
    // a block, or when it cannot be read, the setting is "all", the parameter's initial value.
    explicit DeviceIdManagementTool(ModelParams<unsigned char>* systemParam8);
    // Ends the subscription when there is one.
    ~DeviceIdManagementTool() override;
    DeviceIdManagementTool(const DeviceIdManagementTool&) = delete;
    DeviceIdManagementTool& operator=(const DeviceIdManagementTool&) = delete;

    // Subscribes once to the whole block, reading the current setting at once.
    void watchBegins();
    void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                unsigned int index) override;

    // A device number or "all": messages may be sent.
    bool check() const { return deviceNumber_ <= DeviceNumberAll; }
    // The device nibble of messages.
    unsigned char get() const { return deviceNumber_ & 0x0F; }
    // The nibble into out when messages may be sent; false and out untouched otherwise.
    bool checkAndGet(unsigned char& out) const;
    unsigned char deviceNumber() const { return deviceNumber_; }

private:
    ModelParams<unsigned char>* block_;
    unsigned char deviceNumber_ = DeviceNumberAll;
    bool subscribed_ = false;
};

} // namespace CMA_vst_rack_qx
