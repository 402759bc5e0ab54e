#pragma once

#include "console/types/Bulk.h"

#include <vector>

class J5VIMemAPI_vst_rack_qx;
class ModelServiceIMemAPI_vst_rack_qx;

// How the service libraries' adapters reach the device memory API. Each adapter owns its own
// bridge. Results of the memory API become bools: true when the code is not negative.
class CBridgeToIMemAPI {
public:
    // The device memory API behind api; none when api is null or another memory API.
    explicit CBridgeToIMemAPI(ModelServiceIMemAPI_vst_rack_qx* api);
    virtual ~CBridgeToIMemAPI();
    CBridgeToIMemAPI(const CBridgeToIMemAPI&) = delete;
    CBridgeToIMemAPI& operator=(const CBridgeToIMemAPI&) = delete;

    // False without a memory API.
    bool MAPI_writeMIDI(const void* data, int length) const;
    // kEditorState/kOnline reads 2.
    bool isOnline() const;
    // A bulk transfer holds the synchronisation token.
    bool isBulkTransmitting() const;
    // The Qt side reports the failed transfer (on the Qt thread, from whatever thread calls).
    void emitBulkError(Bulk::Error error) const;
    void emitBulkTypeChange(Bulk::BulkType type) const;
    // The memory API's favourite data; false without a memory API.
    bool getFavoriteData(std::vector<char>& out) const;
    bool setFavoriteData(const std::vector<char>& data) const;

    J5VIMemAPI_vst_rack_qx* memApi() const { return api; }

private:
    J5VIMemAPI_vst_rack_qx* api;
};
