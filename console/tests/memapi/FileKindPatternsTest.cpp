#include "console/memapi/MemAPIConstants.h"

#include <gtest/gtest.h>

namespace {

using namespace J5VMemAPIConstants;

TEST(FileKindPatterns, AFileKindIsItsWholeNameWithAnExtensionInOneCase) {
    struct Case {
        const QRegularExpression& pattern;
        const char* name;
        bool matches;
    };
    for (const Case& c : {Case{kKoralRackQxEditorFile(), "song.H5E", true},
                          Case{kKoralRackQxEditorFile(), "song.h5e", true},
                          Case{kKoralRackQxEditorFile(), "song.H5e", false},
                          Case{kKoralRackQxEditorFile(), ".H5E", false},
                          Case{kKoralRackQxEditorFile(), "song.H5E.bak", false},
                          Case{kKoralQxEditorFile(), "a.H4E", true},
                          Case{kKoralQxHardwareFile(), "all.H4A", true},
                          Case{kKoralQxHardwareFile(), "voice.h4v", true},
                          Case{kKoralVtVCEFile(), "bank.D2E", true},
                          Case{kKoralVtMPEFile(), "multi.b2e", true},
                          Case{kKoralVtMPEFile(), "multi.B3E", false},
                          Case{kKoralRackVtVCEFile(), "bank.d6e", true},
                          Case{kKoralRackVtMPEFile(), "multi.B3E", true},
                          Case{FWhBusPort1Name(), "KORAL-RACK QX", true},
                          Case{FWhBusPort1Name(), "KORAL-RACK QX 2", true},
                          Case{FWhBusPort1Name(), "KORAL-RACK QX(2) Main", true},
                          Case{FWhBusPort1Name(), "KORAL-RACK QX Port2", false},
                          Case{kProductAudioPortNameRE(), "KORAL-RACK QX(2) Out 1", true},
                          Case{kProductAudioPortNameRE(), "KORAL-RACK QX Out 1", true},
                          Case{kProductAudioPortNameRE(), "Other Out 1", false}})
        EXPECT_EQ(matchesWhole(c.pattern, QString::fromLatin1(c.name)), c.matches) << c.name;
}

} // namespace
