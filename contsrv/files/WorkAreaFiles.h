#pragma once

#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

// File operations of the work area that must work whichever layer holds it: the in-memory
// store (where the service keeps its data files) or the file system under the same paths.
// Every operation acts on both layers; errno is 0 afterwards.
class WorkAreaFiles {
public:
    enum class Kind : unsigned char { File, Directory, Other };

    // One direct child of a listed directory.
    struct Entry {
        std::string name;
        Kind kind = Kind::File;
        // 1, or the failure of examining the file-system entry (kind is then meaningless).
        unsigned int examined = 1;
    };

    // Lists the direct children of directory (a path ending in '/'): first the store's, in name
    // order (a name with a further '/' after the directory shows its first component once, as a
    // subdirectory), then the file system's not listed yet (links followed; "." and ".." left
    // out). A listing stops after the first file-system entry that cannot be examined. 1 when
    // the store holds a name under the directory or the file-system directory opened, else the
    // file system's error (default 41).
    static unsigned int list(std::string const& directory, std::vector<Entry>& entries);

    // Moves a file, replacing what is at `to`, in each layer that holds `from`. 1 when a layer
    // held it, else the file system's error (default 46).
    static unsigned int move(std::string const& from, std::string const& to);

    // Removes a file from each layer that holds it. 1 when a layer held it, else the file
    // system's error (default 45).
    static unsigned int remove(std::string const& path);
};

} // namespace ContSrv_vst_rack_qx
