#pragma once

#include "platform/com/ComResult.h"

namespace ModelServiceResults {

// Stores the result code where the caller asked for one and answers the value: the pattern of
// every memory-API operation that answers a value.
template <typename V> V answer(int* code, HRESULT result, V value) {
    if (code)
        *code = result;
    return value;
}

// Failure answers 0.
inline int fail(int* code) {
    return answer(code, E_FAIL, 0);
}

} // namespace ModelServiceResults
