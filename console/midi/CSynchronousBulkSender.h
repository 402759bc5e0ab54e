#pragma once

class J5VIMemAPI_vst_rack_qx;

// The sender of the user-bank voices queued for the instrument. Without an instrument no batch
// is ever started, so the end of a bulk transfer finds none to end.
class CSynchronousBulkSender {
public:
    explicit CSynchronousBulkSender(J5VIMemAPI_vst_rack_qx* api) : memApi(api) {}

    void bulkEnded(bool) {}
    // Starts the queued transfers; none can be queued yet.
    void bulkStart() {}

private:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx* memApi;
};
