#pragma once

#include "contsrv/tests/support/ContentServerFixture.h"

#include "contsrv/storage/StorageDevice.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace ContSrvTest {

// A user root on the real file system with its storage directory, and a media folder standing
// in for where the platform mounts removable media. Removed again with everything in it.
struct StorageFolders {
    StorageFolders() {
        char pattern[] = "/tmp/krqx-storage-XXXXXX";
        base = ::mkdtemp(pattern);
        storage = base / "contents" / "storage";
        media = base / "media";
        outside = base / "outside";
        for (const auto& folder : {storage, media, outside}) {
            std::filesystem::create_directories(folder);
        }
        previousMediaRoot = ContSrv_vst_rack_qx::StorageDevice::mMountRootPath;
        ContSrv_vst_rack_qx::StorageDevice::mMountRootPath = media.string() + "/";
    }
    ~StorageFolders() {
        ContSrv_vst_rack_qx::StorageDevice::mMountRootPath = previousMediaRoot;
        std::error_code ignored;
        std::filesystem::permissions(storage, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(base, ignored);
    }
    StorageFolders(const StorageFolders&) = delete;
    StorageFolders& operator=(const StorageFolders&) = delete;

    // The storage directory as the server keeps it, with its final '/'.
    std::string storageDirectory() const { return storage.string() + "/"; }
    std::string in(std::string const& relative) const { return (storage / relative).string(); }
    static void write(std::filesystem::path const& path, std::string const& text = "data") {
        std::ofstream(path) << text;
    }
    static std::string read(std::filesystem::path const& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path base;
    std::filesystem::path storage;
    std::filesystem::path media;
    std::filesystem::path outside;
    std::string previousMediaRoot;
};

// Request payloads of strings (and words after them).
inline std::unique_ptr<MemoryHolder> strings(std::initializer_list<std::string> texts,
                                             std::initializer_list<std::uint32_t> after = {}) {
    auto holder = std::make_unique<MemoryHolder>(256);
    for (const std::string& text : texts) {
        EvtSrv_vst_rack_qx::Convertor::encode(*holder, text);
    }
    for (std::uint32_t word : after) {
        holder->writeU32(word);
    }
    return holder;
}

} // namespace ContSrvTest
