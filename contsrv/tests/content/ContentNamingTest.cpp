/*
 * Checks the free functions that turn a content type and number into file names, folders, table
 * names, initial names and capacities, and the one that reads a number back from a file name. They
 * are called directly, without a server or any files, and each result depends only on the
 * arguments. Types for which a rule does not apply get a plain answer of their own: an error, an
 * empty string, 0 or ContentNumber_Void.
 */
#include "contsrv/content/ContentNaming.h"
#include "contsrv/content/ContentNames.h"

#include <gtest/gtest.h>

using namespace ContSrv_vst_rack_qx;

namespace {

struct FilenameCase {
    _ContType type;
    unsigned int number;
    const char* expected;
};

TEST(ContentNamingTest, DataFileNamesFollowTheTypePattern) {
    // Voices use at least six upper-case hex digits and the other numbered types decimal ones,
    // four for waveforms and three for songs. The width is a minimum, so 0x1234567 keeps all seven
    // digits. System, favorite and song chain names ignore the number.
    const FilenameCase cases[] = {
        {ContType_Voice, 0x3F0800, "3F0800-Voice.vce"},
        {ContType_Waveform, 7, "0007-Waveform.wfm"},
        {ContType_WaveImage, 7, "0007-Waveform.wim"},
        {ContType_PatternMulti, 3, "003-Pattern.pmt"},
        {ContType_PatternChain, 3, "003-Pattern.pch"},
        {ContType_MultiTemplate, 1234, "1234-Template.mlt"},
        {ContType_Master, 5, "005-Master.mst"},
        {ContType_Performance, 0, "000-Performance.pfm"},
        {ContType_Arpeggio, 12, "012-Arpeggio.arp"},
        {ContType_Song, 9, "009-Song.sng"},
        {ContType_SongMulti, 9, "009-Song.smt"},
        {ContType_Voice, 0x1234567, "1234567-Voice.vce"},
        {ContType_System, 99, "system.sys"},
        {ContType_Favorite, 0, "favorite.fvt"},
        {ContType_SongChain, 0, "songchain.sch"},
    };
    for (const FilenameCase& c : cases) {
        // The old text shows that the name is replaced and not added to.
        std::string name = "previous";
        EXPECT_EQ(makeDataFilename(c.type, c.number, name), ContSrvResult_Success) << c.expected;
        EXPECT_EQ(name, c.expected);
    }
}

TEST(ContentNamingTest, TypesWithoutDataFileNamesAreRefusedAndLeaveTheName) {
    for (_ContType type : {ContType_Void, ContType_PresetWaveform, ContType_PresetArpeggio,
                           ContType_PresetSong, ContType_PresetPattern, ContType_PresetSongMulti,
                           ContType_PresetMultiTemplate, ContType_MultiModel}) {
        // On refusal the output must stay untouched, so a caller still has its earlier name.
        std::string name = "kept";
        EXPECT_EQ(makeDataFilename(type, 1, name), ContSrvResult_BadArgument) << type;
        EXPECT_EQ(name, "kept");
    }
}

TEST(ContentNamingTest, ContentNumbersAreReadBackFromFileNames) {
    EXPECT_EQ(contentNumberFromFilename(ContType_Voice, "3F0A05-Voice.vce"), 0x3F0A05u);
    EXPECT_EQ(contentNumberFromFilename(ContType_Waveform, "0012-Waveform.wfm"), 12u);
    // Leading blanks are skipped, so a number padded with spaces reads like one padded with zeros.
    EXPECT_EQ(contentNumberFromFilename(ContType_PatternMulti, "  7-Pattern.pmt"), 7u);
    // A type that has numbers yields 0 when the name has no digits. Void is kept for types without
    // numbers and for a null name, so 0 alone does not prove that a number was present.
    EXPECT_EQ(contentNumberFromFilename(ContType_Song, "Song.sng"), 0u);
    // The type decides before the text is looked at: system files carry no number, even if the
    // name starts with digits.
    EXPECT_EQ(contentNumberFromFilename(ContType_System, "001-anything"), ContentNumber_Void);
    EXPECT_EQ(contentNumberFromFilename(ContType_PresetSongMulti, "001"), ContentNumber_Void);
    EXPECT_EQ(contentNumberFromFilename(ContType_Waveform, nullptr), ContentNumber_Void);
    // A voice name shorter than six digits stops at its end instead of reading past it.
    EXPECT_EQ(contentNumberFromFilename(ContType_Voice, "3F"), 0x3Fu);
}

TEST(ContentNamingTest, FoldersAndTablesOfEachType) {
    EXPECT_STREQ(subDirectoryNameOf(ContType_Voice), "voice/");
    EXPECT_STREQ(configurationNameOf(ContType_Voice), "voice.cfg");
    EXPECT_STREQ(subDirectoryNameOf(ContType_InitialMultiTemplate), "inittemplate/");
    EXPECT_STREQ(configurationNameOf(ContType_PresetMultiTemplate), "template.cfg");
    // A type without a folder or table gives an empty string and never null in these cases, so the
    // result can be compared or appended directly.
    EXPECT_STREQ(subDirectoryNameOf(ContType_WaveImage), "");
    EXPECT_STREQ(configurationNameOf(ContType_PatternChain), "");
    EXPECT_STREQ(dataFileExtensionOf(ContType_PresetSongMulti), ".smt");
    EXPECT_STREQ(dataFileExtensionOf(ContType_System), "");
    EXPECT_STREQ(dataFileExtensionOf(ContType_FavoriteData), "");
    // A value outside the listed types must be handled like a type without an extension.
    EXPECT_STREQ(dataFileExtensionOf(static_cast<_ContType>(1000)), "");
    // The exported constants and the type rules must agree.
    EXPECT_STREQ(configurationNameOf(ContType_Song), ConfigName_Song);
    EXPECT_STREQ(dataFileExtensionOf(ContType_WaveImage), DataFileExtension_WaveImage);
    EXPECT_STREQ(subDirectoryNameOf(ContType_MultiTemplate), SubdirName_MultiTemplate);
}

TEST(ContentNamingTest, InitialNamesOfEmptyContents) {
    EXPECT_STREQ(emptyContentName(ContType_MultiTemplate, 0), "Initialized Multi");
    EXPECT_STREQ(emptyContentName(ContType_Performance, 0), "112:InitializedPerform");
    EXPECT_STREQ(emptyContentName(ContType_Waveform, 3), "0:");
    EXPECT_STREQ(emptyContentName(ContType_Arpeggio, 3), "287:");
    EXPECT_STREQ(emptyContentName(ContType_Pattern, 3), "");
    // The drum name covers 0x3F2800 to 0x3F281F, 32 numbers. The next one, 0x3F2820, gets only the
    // prefix, so these lines pin both ends of the range.
    EXPECT_STREQ(emptyContentName(ContType_Voice, 0x3F2800), "256:256:Initialized Drum");
    EXPECT_STREQ(emptyContentName(ContType_Voice, 0x3F281F), "256:256:Initialized Drum");
    EXPECT_STREQ(emptyContentName(ContType_Voice, 0x3F2820), "256:256:");
    EXPECT_STREQ(emptyContentName(ContType_Voice, 0x3F0A7F), "256:256:Initialized Voice");
    EXPECT_STREQ(emptyContentName(ContType_Voice, 0x3F3C0F), "256:256:Initialized Voice");
    // 0x3FFFFF still has the voice name, while 0x408000 lies beyond the named range and gets the
    // bare prefix.
    EXPECT_STREQ(emptyContentName(ContType_Voice, 0x3FFFFF), "256:256:Initialized Voice");
    EXPECT_STREQ(emptyContentName(ContType_Voice, 0x408000), "256:256:");
}

TEST(ContentNamingTest, Capacities) {
    EXPECT_EQ(contentsCapacityOf(ContType_Waveform), 5120u);
    EXPECT_EQ(contentsCapacityOf(ContType_Song), 1024u);
    EXPECT_EQ(contentsCapacityOf(ContType_System), 0u);
    // For a multi template this is the number of parts in one multi; for voices it is the limit of
    // 256 for all mixing voices together.
    EXPECT_EQ(mixingVoiceCapacityOf(ContType_MultiTemplate), 16u);
    EXPECT_EQ(mixingVoiceCapacityOf(ContType_Voice), 256u);
    EXPECT_EQ(sampleVoiceCapacityOf(ContType_Pattern), 128u);
    EXPECT_EQ(sampleVoiceCapacityOf(ContType_MultiTemplate), 1024u);
}

} // namespace
