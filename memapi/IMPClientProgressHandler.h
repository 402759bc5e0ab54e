#pragma once

#include <cstdint>

// The progress handler that the caller of a total recall supplies (an outside interface: the
// caller implements it). The recall reports its texts and positions, and a failure's result.
class IMPClientProgressHandler {
public:
    // reserved is 0, range 100; text is a NUL-terminated UTF-16 copy that the caller of
    // reportProgress frees after the call.
    virtual void reportProgress(std::int32_t reserved, std::int32_t position, std::int32_t range,
                                const std::uint16_t* text) = 0;
    // reserved is 0.
    virtual void reportResult(std::int32_t reserved, std::uint32_t result) = 0;

protected:
    ~IMPClientProgressHandler() = default;
};
