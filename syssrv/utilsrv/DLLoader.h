#pragma once

namespace UtilSrv_vst_rack_qx {

// A shared library loaded by path with lazy binding, unloaded with the object.
class DLLoader {
public:
    DLLoader() = default;
    // Loads the library; a failure is logged and leaves the object empty.
    explicit DLLoader(const char* path);
    virtual ~DLLoader();
    DLLoader(const DLLoader&) = delete;
    DLLoader& operator=(const DLLoader&) = delete;

    // Unloads any library held, then loads path; false (logged) when it cannot be loaded.
    bool open(const char* path);
    // The address of a symbol; null (logged) when absent or when no library is loaded.
    void* function(const char* name);
    void close();
    bool isOpen() const { return handle != nullptr; }

protected:
    void* handle = nullptr;
};

} // namespace UtilSrv_vst_rack_qx
