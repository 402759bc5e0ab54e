/*
 * Keeps the ring's two positions and its fill count as plain integers that are read by atomically
 * adding 0. Writing and reading mirror each other: limit the length, copy piece by piece up to the
 * storage end, move the own position, and settle the fill count last.
 */
#include "utilities/CircularBuffer.h"

#include "utilities/ComFunctions.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Moves a position on by a piece and wraps it to 0 at the end of the storage.
void advance(int& position, int piece, int capacity) {
    // The exchange answers the old position, so the piece is added again to get the new one. With
    // capacity 8, position 6 and piece 2 reach 8 and go back to 0.
    if (InterlockedExchangeAdd(&position, piece) + piece == capacity)
        InterlockedExchangeAdd(&position, -capacity);
}

unsigned char* allocateStorage(int capacity) {
    // Converted to an unsigned size, a negative capacity would turn into a huge one.
    if (capacity < 0)
        throw std::bad_array_new_length();
    return new unsigned char[static_cast<std::size_t>(capacity)];
}

} // namespace

// Here capacity means the parameter; the member of that name is initialised after storage.
CircularBuffer::CircularBuffer(int capacity)
    : storage(allocateStorage(capacity)), capacity(capacity) {}

CircularBuffer::~CircularBuffer() {
    delete[] storage;
    storage = nullptr;
}

int CircularBuffer::avail() const {
    return InterlockedExchangeAdd(&fillCount, 0);
}

int CircularBuffer::space() const {
    return capacity - avail();
}

int CircularBuffer::head() const {
    return InterlockedExchangeAdd(&writePosition, 0);
}

int CircularBuffer::tail() const {
    return InterlockedExchangeAdd(&readPosition, 0);
}

int CircularBuffer::write(const unsigned char* data, int length) {
    // A negative length would lower the fill count below the bytes held.
    length = std::clamp(length, 0, space());
    // With capacity 8 and position 6, five bytes go as 2 and then 3 from the start.
    for (int remaining = length; remaining > 0;) {
        const int position = head();
        const int piece = std::min(remaining, capacity - position);
        std::memcpy(storage + position, data, static_cast<std::size_t>(piece));
        advance(writePosition, piece, capacity);
        data += piece;
        remaining -= piece;
    }
    // Raised once for all pieces, so the reader never counts half a write.
    InterlockedExchangeAdd(&fillCount, length);
    return length;
}

int CircularBuffer::read(unsigned char* destination, int length) {
    length = std::clamp(length, 0, avail());
    for (int remaining = length; remaining > 0;) {
        const int position = tail();
        const int piece = std::min(remaining, capacity - position);
        if (destination) {
            std::memcpy(destination, storage + position, static_cast<std::size_t>(piece));
            destination += piece;
        }
        advance(readPosition, piece, capacity);
        remaining -= piece;
    }
    InterlockedExchangeAdd(&fillCount, -length);
    return length;
}

unsigned char* CircularBuffer::contiguous(int length) {
    const int position = tail();
    // With capacity 8, tail 6 and three bytes held, a request for 3 answers null.
    if (avail() < length || capacity - position < length)
        return nullptr;
    return storage + position;
}
