#pragma once

class J5VIMemAPI_vst_rack_qx;

// The identity request to the instrument; with no editor port connected it is never sent.
class CIdentityRequest {
public:
    explicit CIdentityRequest(J5VIMemAPI_vst_rack_qx* api) : memApi(api) {}

private:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx* memApi;
};
