#pragma once

#include <string>
#include <string_view>

// Where the plug-in's presets live on Linux: the folders hosts list for a plug-in class.
namespace PresetFolder {

enum OutputDir {
    // /usr/local/share/vst3/presets/<vendor>/<plug-in>
    kSystemFolder = 0,
    // <home>/.vst3/presets/<vendor>/<plug-in>
    kUserFolder = 1,
};

// $HOME when it is an absolute path other than the root, else the user's entry of the password
// database (held to the same rule); empty when neither names a home, so that nothing is ever
// made at the root.
std::string homeFolder();

// The folder for dir; empty for another value or when there is no home folder.
std::string presetFolder(int dir, std::string_view vendor, std::string_view plugInName);

// Creates the folder and its missing parents; 0 when it is a folder afterwards (an existing one
// included), 1 otherwise and for a path that is not absolute.
int createPresetDirectory(const std::string& path);

} // namespace PresetFolder
