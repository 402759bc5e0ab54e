#pragma once

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentTypes.h"

#include <string>

// Naming rules of the content service: where a type's files live, how its data files are named,
// and the names and capacities of empty contents. The content-service interface offers these as
// its own operations; they need no model and are usable on their own.
namespace ContSrv_vst_rack_qx {

// Extension of the type's data files (".vce"); "" for a type without one.
char const* dataFileExtensionOf(_ContType type);
// Subdirectory of the type's data files ("voice/"); "" for a type without one.
char const* subDirectoryNameOf(_ContType type);
// Content table of the type ("voice.cfg"); "" for a type without one.
char const* configurationNameOf(_ContType type);

// Replaces `name` with the data file name of content `number` ("3F0800-Voice.vce",
// "0007-Waveform.wfm", "system.sys"). 15 (name unchanged) for preset types and for types outside
// 1 to 19; numbers wider than the field keep all their digits.
_ContSrvResult makeDataFilename(_ContType type, unsigned int number, std::string& name);

// The content number encoded at the start of a data file name: a decimal number for the numbered
// types, six upper-case hexadecimal digits for voices; 0xFFFFFFFF for other types or no name.
unsigned int contentNumberFromFilename(_ContType type, char const* name);

// Name that an empty or initialised content of the type carries (voices by their number).
char const* emptyContentName(_ContType type, unsigned int number);

// Puts the category codes in front of the name ("<main1 * 16 + sub1>:" and, unless main2 is
// 0xFFFFFFFF, "<main2 * 16 + sub2>:"; a sub of 0xFFFFFFFF counts 0), replacing everything up to
// the name's last colon.
void addCategoryPrefix(std::string& name, unsigned int main1, unsigned int sub1, unsigned int main2,
                       unsigned int sub2);

// Capacity of a content in KiB, and its capacities of mixing and sample voices.
unsigned int contentsCapacityOf(_ContType type);
unsigned int mixingVoiceCapacityOf(_ContType type);
unsigned int sampleVoiceCapacityOf(_ContType type);

} // namespace ContSrv_vst_rack_qx
