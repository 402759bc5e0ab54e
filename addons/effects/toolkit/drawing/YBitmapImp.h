#pragma once

#include <cstdint>

// The platform's side of one image of the effect.
class YBitmapImp {
public:
    virtual ~YBitmapImp() = default;

    virtual std::int64_t GetResourceID() const = 0;
    virtual std::int64_t GetWidth() const = 0;
    virtual std::int64_t GetHeight() const = 0;
};
