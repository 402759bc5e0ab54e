#pragma once

// What the tests that run Ardour's own programs share: a program run to its end with its
// output, the files those programs write, and the plug-in chunk of a saved session.
#include "testsupport/ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vst3_test {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Base64 as session files hold binary data; characters outside the alphabet are skipped.
inline std::vector<unsigned char> base64(const std::string& text) {
    static const std::string digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<unsigned char> out;
    unsigned int bits = 0;
    int count = 0;
    for (char c : text) {
        const auto v = digits.find(c);
        if (v == std::string::npos)
            continue;
        bits = bits << 6 | static_cast<unsigned int>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<unsigned char>(bits >> count));
        }
    }
    return out;
}

// The bytes of the first plug-in chunk of a session file; empty without one.
inline std::vector<unsigned char> sessionChunk(const std::string& session) {
    const auto begin = session.find("<chunk>");
    const auto end = session.find("</chunk>");
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return {};
    return base64(session.substr(begin + 7, end - begin - 7));
}

// A copy of the bundle in home's ~/.vst3, its library backdated: Ardour's session reads only
// caches, and trusts one only while the library is older than it. The copy's path.
inline std::filesystem::path installBundleInHome(const std::filesystem::path& source,
                                                 const std::filesystem::path& home) {
    namespace fs = std::filesystem;
    const fs::path bundle = home / ".vst3" / source.filename();
    fs::create_directories(bundle);
    fs::copy(source, bundle, fs::copy_options::recursive);
    const fs::path library = bundle / "Contents" / "x86_64-linux" / source.stem().concat(".so");
    fs::last_write_time(library, fs::last_write_time(bundle) - std::chrono::hours(24));
    return bundle;
}

// Runs the program to its end, collecting its output; its exit status, or -1.
inline int runToEnd(const std::vector<std::string>& argv,
                    const krqx::testsupport::ChildProcess::Environment& env, std::string& output,
                    std::chrono::seconds timeout = std::chrono::seconds(120)) {
    krqx::testsupport::ChildProcess child(argv, env);
    if (!child.started())
        return -1;
    while (auto line = child.readLine(timeout))
        output += *line + "\n";
    return child.wait(timeout);
}

} // namespace vst3_test
