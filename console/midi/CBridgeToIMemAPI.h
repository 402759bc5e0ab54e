#pragma once

#include "console/types/Bulk.h"

#include <vector>

class J5VIMemAPI_vst_rack_qx;
class ModelServiceIMemAPI_vst_rack_qx;

// How the service libraries' adapters, the editor project file and the asynchronous port reach
// the device memory API. Each user owns its own bridge. Results of the memory API become bools:
// true when the code is not negative. The operations are virtual so that a test can stand in
// for the memory API's saved images.
class CBridgeToIMemAPI {
public:
    // The device memory API behind api; none when api is null or another memory API.
    explicit CBridgeToIMemAPI(ModelServiceIMemAPI_vst_rack_qx* api);
    virtual ~CBridgeToIMemAPI();
    CBridgeToIMemAPI(const CBridgeToIMemAPI&) = delete;
    CBridgeToIMemAPI& operator=(const CBridgeToIMemAPI&) = delete;

    // False without a memory API.
    bool MAPI_writeMIDI(const void* data, int length) const;
    // Received bytes of a port for the memory API's receive path; false without one.
    virtual bool MAPI_readMIDIFromPort(int port, const void* data, int length, bool withoutF0,
                                       bool shortMessage) const;
    // kEditorState/kOnline reads 2.
    bool isOnline() const;
    // A bulk transfer holds the synchronisation token.
    bool isBulkTransmitting() const;
    // The Qt side reports the failed transfer (on the Qt thread, from whatever thread calls).
    void emitBulkError(Bulk::Error error) const;
    void emitBulkTypeChange(Bulk::BulkType type) const;

    // The memory API's mode and whether it keeps the inactive mode's images; false without
    // one.
    virtual bool MAPI_isVoiceMode() const;
    virtual bool MAPI_isSavedParam() const;
    // The kept images of the inactive mode: a get copies as much of the image as the buffer's
    // length holds (false when none is kept), a set stores the bytes given.
    virtual bool MAPI_getSavedMultiParam(void* buffer, int length) const;
    virtual bool MAPI_getSavedArpeggioParam(void* buffer, int length) const;
    virtual bool MAPI_getSavedVoiceParam(void* buffer, int length, int part) const;
    virtual bool MAPI_setSavedMultiParam(const void* image, int length);
    virtual bool MAPI_setSavedArpeggioParam(const void* image, int length);
    virtual bool MAPI_setSavedVoiceParam(const void* image, int length, int part);

    // The memory API's favourites file of the instance's user template; empty when there is
    // none. Always true.
    virtual bool getFavoriteData(std::vector<char>& out) const;
    // Replaces that file (empty data removes it) and has the content service read it again.
    // False without a memory API.
    virtual bool setFavoriteData(const std::vector<char>& data);

    J5VIMemAPI_vst_rack_qx* memApi() const { return api; }

private:
    J5VIMemAPI_vst_rack_qx* api;
};
