/*
 * Appends one byte per call; a failed or empty read adds nothing.
 */
#include "platform/vst3/tests/support/DescriptorReader.h"

#include <unistd.h>

namespace vst3_test {

void DescriptorReader::onFDIsSet(int fd) {
    char c;
    if (::read(fd, &c, 1) == 1)
        received += c;
}

} // namespace vst3_test
