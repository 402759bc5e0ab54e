#pragma once

// An object that one thread fills and hands to another through a queue of Qt's (a posted event):
// Qt's queue orders the two, but its locks lie inside Qt's library, out of ThreadSanitizer's
// sight. In a build with ThreadSanitizer these tell it of the hand-over; elsewhere they are
// nothing.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#include <sanitizer/tsan_interface.h>
#define KRQX_THREAD_HAND_OVER_ANNOTATED 1
#endif
#endif

namespace krqx {

// The handing thread, once it has written the last of the object.
inline void handOver([[maybe_unused]] const void* object) {
#ifdef KRQX_THREAD_HAND_OVER_ANNOTATED
    __tsan_release(const_cast<void*>(object));
#endif
}

// The receiving thread, before it reads any of the object.
inline void takeOver([[maybe_unused]] const void* object) {
#ifdef KRQX_THREAD_HAND_OVER_ANNOTATED
    __tsan_acquire(const_cast<void*>(object));
#endif
}

} // namespace krqx
