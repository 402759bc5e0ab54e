#pragma once

class J5VIMemAPI_vst_rack_qx;

// The identity request to the instrument and its active-sensing watch. The request itself, its
// reply timer and the watch come with the identity check; until then no request is sent, so no
// reply is recognised and nothing is watched.
class CIdentityRequest {
public:
    explicit CIdentityRequest(J5VIMemAPI_vst_rack_qx* api) : memApi(api) {}
    virtual ~CIdentityRequest() = default;
    CIdentityRequest(const CIdentityRequest&) = delete;
    CIdentityRequest& operator=(const CIdentityRequest&) = delete;

    // Whether bytes are the reply to the running identity request (then it is consumed).
    virtual bool isIdentityRequest(int, const unsigned char*) { return false; }
    // Whether the request watches for the instrument's active-sensing answers.
    virtual bool isActiveSenseWatching() const { return false; }
    // An active-sensing answer arrived while watching.
    virtual void recieveActiveSense() {}

protected:
    [[maybe_unused]] J5VIMemAPI_vst_rack_qx* memApi;
};
