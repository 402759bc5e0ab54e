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

// Debian's Ardour programs the tests run.
inline constexpr const char* kArdourScanner = "/usr/lib/ardour7/ardour-vst3-scanner";
inline constexpr const char* kArdourLua = "/usr/bin/ardour7-lua";
inline constexpr const char* kArdourGui = "/usr/bin/ardour";

// The start of an ardour7-lua script: a new session "t" in the folder arg[1], with the VST 3
// plug-in whose class id is arg[2] on a MIDI track "T", the track as tl.
inline constexpr const char* kNewSessionWithPlugin =
    R"(local s = create_session(arg[1], "t", 48000); assert(s)
local info = ARDOUR.LuaAPI.new_plugin_info(arg[2], ARDOUR.PluginType.VST3)
assert(not info:isnil(), "not in cache")
local tl = Session:new_midi_track(ARDOUR.ChanCount(ARDOUR.DataType("midi"), 1),
  ARDOUR.ChanCount(ARDOUR.DataType("audio"), 2), false, info, nil, nil, 1, "T",
  ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true)
)";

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

// Ardour's scanner run on the bundle with a fresh scan, as Ardour runs it (its libraries on the
// path): its output, ending with "Found Plugin: <name>" for each class it took; its exit status
// says nothing of that.
inline std::string scanOutput(const std::filesystem::path& bundle,
                              krqx::testsupport::ChildProcess::Environment env) {
    env.emplace_back("LD_LIBRARY_PATH", "/usr/lib/ardour7");
    std::string output;
    if (runToEnd({kArdourScanner, "-f", bundle.string()}, env, output) != 0)
        output += "\nthe scanner failed";
    return output;
}

} // namespace vst3_test
