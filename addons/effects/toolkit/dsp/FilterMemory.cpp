/*
 * Wraps malloc and free for the filters: GetMem returns null on failure, ReleaseMem accepts null.
 */
#include "addons/effects/toolkit/dsp/FilterMemory.h"

#include <cstdlib>

__attribute__((visibility("default"))) void* GetMem(unsigned long size) {
    return std::malloc(size);
}

__attribute__((visibility("default"))) void ReleaseMem(void* pointer) {
    std::free(pointer);
}
