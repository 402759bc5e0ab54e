#pragma once

#include <cstdint>

// The 32-bit result codes of COM-style interfaces: 0 and positive values succeed, values with
// the high bit set fail.
using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80000001u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x80000002u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80000003u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80000004u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80000005u);
// An operation that the user or the system cancelled.
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80000007u);
// Failure; also a missing parameter and the answer no of yes/no queries.
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80000008u);
// A call the object was not ready for.
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
