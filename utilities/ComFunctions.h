#pragma once

#include <QString>

// Adds value to the integer at target as one atomic operation with a full memory barrier and
// answers the value it had before. Adding 0 is an atomic read. Every COM-style reference count
// and the circular buffer's fill count move only through this.
int InterlockedExchangeAdd(int* target, int value);

// A new zero-terminated UTF-16 copy of a zero-terminated UTF-16 string (an empty one for null)
// or of a QString's units, allocated with malloc: the receiver frees it with free. Null when
// the memory cannot be had. Texts cross COM-style interfaces in this form.
unsigned short* CreateOLEString(const unsigned short* text);
unsigned short* CreateOLEString(const QString& text);

namespace NS_Utilities_vst_rack_qx {

// The number of 16-bit units before the terminating 0; 0 for null.
int wideStrLen(const unsigned short* text);

// Whether a result code says that the operation was cancelled: E_ABORT, or the system error
// number of an operation the user cancelled (1223).
bool aborted(int result);

} // namespace NS_Utilities_vst_rack_qx
