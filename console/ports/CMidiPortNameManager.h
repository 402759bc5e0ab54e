#pragma once

class J5VIMemAPI_vst_rack_qx;

// The names and identities of the MIDI ports an instance can use. No port list is read yet, so
// the manager knows no port: an instance finds no port to connect and waits for one.
class CMidiPortNameManager {
public:
    explicit CMidiPortNameManager(J5VIMemAPI_vst_rack_qx* api) : memApi(api) {}

private:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx* memApi;
};
