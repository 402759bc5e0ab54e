/*
 * Holds the buffer handling behind assemble: copying bytes in and setting an unfinished array
 * aside for reuse.
 */
#include "transport/MIDIStreamAssembler.h"

TMIDIStreamAssembler::~TMIDIStreamAssembler() {
    delete m_pending;
    delete m_spare;
}

void TMIDIStreamAssembler::dropPending() {
    if (!m_pending)
        return;
    m_pending->resize(0);
    delete m_spare;
    m_spare = m_pending;
    m_pending = nullptr;
}

bool TMIDIStreamAssembler::append(const unsigned char* bytes, int from, int to) {
    int run = from;
    for (int i = from; i <= to; ++i) {
        // The end is tested first, so bytes[to] is never read, and that last pass copies the run
        // still open.
        if (i == to || TMIDIBytes::isRealTime(bytes[i])) {
            if (i > run) {
                if (m_pending->size() + (i - run) > kLargestMessage)
                    return false;
                m_pending->append(reinterpret_cast<const char*>(bytes + run), i - run);
            }
            run = i + 1;
        }
    }
    return true;
}
