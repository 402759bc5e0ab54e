#pragma once

#include <string>

namespace ContSrv_vst_rack_qx {

// A login handed to the SMB tools in their credentials-file form ("username=", "password="
// lines): created exclusively and owner-only in a folder of the server's own, removed when this
// object goes, whatever the tool did. The login never appears in an argument, a file name or a
// log; only the file's path is passed on.
class CredentialsFile {
public:
    CredentialsFile(const std::string& folder, const std::string& user,
                    const std::string& password);
    ~CredentialsFile();
    CredentialsFile(const CredentialsFile&) = delete;
    CredentialsFile& operator=(const CredentialsFile&) = delete;

    // False when the file could not be written (nothing is left behind then).
    bool isReady() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

    // True when the name can stand on one line of the file: no line break or other control
    // character, which would let a name add lines of its own.
    static bool isWritable(const std::string& text);

private:
    std::string path_;
};

} // namespace ContSrv_vst_rack_qx
