#pragma once

// Receiver of MIDI bytes. The transport calls its observers with (length, bytes, true, kind):
// kind true for one channel message delivered at once on the MIDI input thread, false for one
// complete system-exclusive message (F0 to F7) delivered on the transport's delivery thread or
// by doEvent. The bytes are valid only during the call.
//
// The transport's own read takes (length, bytes, dropStray, unused) from the platform's read
// procedure: with dropStray true, bytes that arrive while no system-exclusive message is being
// assembled and that do not begin one are dropped. Its result is not used.
class TMIDIReaderRefConInterface {
public:
    virtual int read(int length, const void* bytes, bool third, bool fourth) = 0;

protected:
    // Observers are never deleted through this interface.
    ~TMIDIReaderRefConInterface() = default;
};
