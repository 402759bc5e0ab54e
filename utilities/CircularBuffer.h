#pragma once

#include <QRecursiveMutex>

// A fixed-capacity byte ring shared without a lock by one writing and one reading thread.
// The writer alone moves the write position and the reader alone the read position; the fill
// count, the only counter both touch, moves through InterlockedExchangeAdd, and rises only
// after the bytes are stored and falls only after they are copied out. Unread bytes are never
// overwritten. The writer calls write and space, the reader read, contiguous and avail; what
// each sees of the other side is a lower bound. More writers or readers lock the member mutex
// themselves. Nothing is allocated after construction.
class CircularBuffer {
public:
    // A capacity below 0 fails like an allocation without memory (std::bad_alloc).
    explicit CircularBuffer(int capacity);
    ~CircularBuffer();
    CircularBuffer(const CircularBuffer&) = delete;
    CircularBuffer& operator=(const CircularBuffer&) = delete;

    // Bytes held.
    int avail() const;
    // Bytes that still fit.
    int space() const;
    // The capacity.
    int size() const { return capacity; }
    // Write and read positions.
    int head() const;
    int tail() const;

    // Stores as many of the bytes as fit, in at most two copies; answers how many.
    int write(const unsigned char* data, int length);
    // Takes up to length bytes in order into destination (a null one drops them); answers how
    // many.
    int read(unsigned char* destination, int length);
    // The next length held bytes as one run in the storage, or null when fewer are held or
    // they wrap around its end. Consumes nothing: the caller then calls read(nullptr, length).
    unsigned char* contiguous(int length);

    // For callers with more than one writer or reader; no operation of the buffer takes it.
    QRecursiveMutex mutex;

private:
    mutable int writePosition = 0;
    mutable int readPosition = 0;
    mutable int fillCount = 0;
    unsigned char* storage;
    const int capacity;
};
