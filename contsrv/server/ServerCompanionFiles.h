#pragma once

#include "contsrv/content/ContentTypes.h"

#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

// The files that travel with a content's data file: a pattern's chain (".pch") and multi
// (".pmt"), a song's multi (".smt"). The names are derived from the data file's name by
// replacing the first occurrence of its extension; other types have none.
// True when name can be a data file of a work-area folder: a single entry name (not empty, "."
// or "..", no '/' or NUL) that the store would not take as a prefix pattern (a final '*').
bool isWorkAreaFileName(std::string const& name);

std::vector<std::string> companionFilesOf(_ContType type, std::string const& dataFileName);

} // namespace ContSrv_vst_rack_qx
