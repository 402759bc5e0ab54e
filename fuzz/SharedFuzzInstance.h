#pragma once

#include <cstdlib>

// The one object of type T that every input of a fuzz target works on: building it (a Qt
// application, an editor host, windows) costs far more than any input does with it. The first
// input makes it; its release is registered once that input is through, so that at the process's
// exit it goes before the process-wide objects the first input made (the Qt application, the
// application server) are destroyed, whatever way the input returned. Each input takes one of
// these first thing and keeps it to its end.
template <typename T> class SharedFuzzInstance {
public:
    SharedFuzzInstance() : first_(object_ == nullptr) {
        if (first_)
            object_ = new T;
    }
    ~SharedFuzzInstance() {
        if (first_)
            std::atexit([] { delete object_; });
    }
    SharedFuzzInstance(const SharedFuzzInstance&) = delete;
    SharedFuzzInstance& operator=(const SharedFuzzInstance&) = delete;

    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }
    // Whether this input made the object.
    bool first() const { return first_; }

private:
    static inline T* object_ = nullptr;
    bool first_;
};
