#pragma once

// A byte block exchanged between the device assistant and the memory API: either bytes of its
// own (allocated by alloc or set) or a view of foreign bytes that it never frees.
class J5VRawData {
public:
    J5VRawData() = default;
    // A view of foreign bytes: not owned.
    J5VRawData(void* bytes, int count) : data(static_cast<unsigned char*>(bytes)), size(count) {}
    // Frees only bytes of its own; the fields are left as they are.
    ~J5VRawData();
    J5VRawData(const J5VRawData&) = delete;
    J5VRawData& operator=(const J5VRawData&) = delete;

    // A buffer of count bytes of its own: its own buffer resized, or a new one in place of a
    // view (the foreign bytes are left alone). A negative count is taken as 0.
    unsigned char* alloc(int count);
    // alloc(count), then a copy of count bytes from source.
    void set(const void* source, int count);
    // Frees bytes of its own and becomes empty.
    void free();

    bool owned = false;
    unsigned char* data = nullptr;
    int size = 0;
};
