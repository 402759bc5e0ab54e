#pragma once

class J5VIMemAPI_vst_rack_qx;

// The asynchronous device port of the network bus. A computer has no such device here, so the
// manager finds no device port, opens none and writes nothing.
class CAsyncManager {
public:
    explicit CAsyncManager(J5VIMemAPI_vst_rack_qx* api) : memApi(api) {}

    // Prepares the output; on the Qt thread. Nothing to prepare without a device.
    void initialize() {}
    bool isOpenDevPort() const { return false; }
    // Bytes for the open port: refused, no port is open.
    bool output(const unsigned char*, int) { return false; }

private:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx* memApi;
};
