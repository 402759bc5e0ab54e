#pragma once

class J5VIMemAPI_vst_rack_qx;

// The active-sensing request to the instrument; it sends only while an instrument is online, so
// without one it has nothing to do.
class ActiveSenseRequest {
public:
    explicit ActiveSenseRequest(J5VIMemAPI_vst_rack_qx* api) : memApi(api) {}

private:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx* memApi;
};
