#pragma once

namespace krqx::test {

// One named byte constant of a generated constant family (addresses, tone-generator codes), so
// that a whole family can be walked, checked or searched by name. Both members point to static
// storage.
struct NamedConstant {
    const char* name;
    const unsigned char* bytes;
};

} // namespace krqx::test
