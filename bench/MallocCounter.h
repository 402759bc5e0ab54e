#pragma once

#include <cstdint>

namespace krqx::bench {

// Number of heap blocks this process has asked the C allocator for so far: malloc, calloc and
// realloc, and with them every operator new. Qt's containers allocate through malloc, which the
// operator new count alone does not see.
std::uint64_t mallocCount();
// The same count for the calling thread alone: what a hot path makes while other threads of the
// program go on with their own work.
std::uint64_t threadMallocCount();

} // namespace krqx::bench
