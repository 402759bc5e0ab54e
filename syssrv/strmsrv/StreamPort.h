#pragma once

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace StrmSrv_vst_rack_qx {

// A port that receives streams of records: each a u32 length and that many bytes, padded to 4.
class StreamPort : public EvtSrv_vst_rack_qx::EventPort {
public:
    explicit StreamPort(EvtSrv_vst_rack_qx::EventPortManager* manager);

    // The group the port belongs to in a patcher; nothing here.
    virtual void setGroupId(const unsigned int& group);
    // One received record; nothing here.
    virtual void receiveEvent(void* data, unsigned int length);

    // Hands every record of the payload to receiveEvent; 2 for a record that runs past it.
    unsigned int receiveMain(const char* sender, unsigned int type,
                             EvtSrv_vst_rack_qx::MemoryHolder* data,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply) override;

    unsigned int getGroupId() const { return groupId; }
    const EvtSrv_vst_rack_qx::MemoryHolder& getPendingBatch() const { return pending; }

protected:
    EvtSrv_vst_rack_qx::MemoryHolder pending{996};
    bool busy = false;
    unsigned int groupId = 0;
};

} // namespace StrmSrv_vst_rack_qx
