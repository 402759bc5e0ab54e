#include "cma/model/voice/VoiceParamSpecTables.h"
#include "cma/tests/support/SpecDigest.h"

#include <gtest/gtest.h>

#include <set>

using namespace CMA_vst_rack_qx;

namespace {

// Rows whose values are a list: their names follow list positions, not values.
const std::set<unsigned int> kCommonListed = {39, 40, 42, 43, 45, 46, 48, 49,
                                              51, 52, 54, 55, 68, 70, 72};
const std::set<unsigned int> kElementListed = {21, 83};
constexpr unsigned int kLfoTempoSpeed = 60; // counts the unused values below its minimum

template <typename T>
void checkRows(const char* table, const ParamSpecEntry<T>* rows, unsigned int count,
               const std::set<unsigned int>& listed) {
    for (unsigned int i = 0; i < count; ++i) {
        const ParamSpecEntry<T>& r = rows[i];
        SCOPED_TRACE(testing::Message() << table << " row " << i << " " << r.name);
        ASSERT_NE(r.name, nullptr);
        if (r.sum == 0) {
            EXPECT_STREQ(r.name, "--");
            EXPECT_TRUE(r.names.exists());
            continue;
        }
        EXPECT_LE(r.minimum, r.maximum);
        EXPECT_LE(r.minimum, r.initial);
        EXPECT_LE(r.initial, r.maximum);
        if (i == kLfoTempoSpeed && count == 93)
            EXPECT_EQ(r.sum, r.maximum + 1u);
        else
            EXPECT_EQ(r.sum, r.maximum - r.minimum + 1u);
        // A value-indexed name table names every value.
        if (r.names.exists() && listed.count(i) == 0)
            EXPECT_GT(r.names.count, static_cast<unsigned int>(r.maximum));
    }
}

// Each large table against its rows as the documentation lists them (digest of every row). The
// "Insertion Effect Switch" row names a value-name table that the documentation never defines: it
// counts as a row without one, shown as a number. "Key On Delay Tempo" has its table, with
// neutral texts in place of the undefined ones.
TEST(VoiceSpecTablesTest, TablesHoldTheDocumentedRows) {
    EXPECT_EQ(krqx::test::digestOfSpec(normalVoiceCommonParam8Spec, 93), 0xECA596583C517EABull);
    EXPECT_EQ(krqx::test::digestOfSpec(drumVoiceCommonParam8Spec, 93), 0x5785ABCBD31832C3ull);
    EXPECT_EQ(krqx::test::digestOfSpec(normalVoiceElementParam8Spec, 136), 0x36BFAD72AD67DFB1ull);
    EXPECT_EQ(krqx::test::digestOfSpec(drumVoiceElementParam8Spec, 136), 0xD0DFC2951A1E70EDull);
}

TEST(VoiceSpecTablesTest, RowsAreConsistent) {
    const char* types[] = {"normal", "drum"};
    for (unsigned int type = 0; type < 2; ++type) {
        SCOPED_TRACE(types[type]);
        checkRows("common", voiceCommonParam8SpecTable[type], 93, kCommonListed);
        checkRows("element", voiceElementParam8SpecTable[type], 136, kElementListed);
        checkRows("wave", voiceElementParam16SpecTable[type], 1, {});
        checkRows("audition8", voiceAuditionParam8SpecTable[type], 2, {});
        checkRows("audition16", voiceAuditionParam16SpecTable[type], 1, {});
        checkRows("insertion", effectInsertionParam8ParameterSpec[type], 1, {});
    }
}

TEST(VoiceSpecTablesTest, DrumArraysDifferOnlyWhereADrumVoiceDoes) {
    EXPECT_EQ(normalVoiceCommonParam8Spec[37].sum, 0u);
    EXPECT_EQ(drumVoiceCommonParam8Spec[37].sum, 128u);
    EXPECT_EQ(drumVoiceCommonParam8Spec[60].sum, 0u);
    EXPECT_EQ(drumVoiceCommonParam8Spec[5].initial, 64); // a shared row is the normal one
    EXPECT_EQ(drumVoiceCommonParam8Spec[34].minimum, 1);
    EXPECT_EQ(drumVoiceCommonParam8Spec[34].maximum, 0);
    EXPECT_EQ(drumVoiceElementParam8Spec[21].sum, normalVoiceElementParam8Spec[21].sum);
    EXPECT_EQ(drumVoiceElementParam8Spec[83].sum, 0u);
    EXPECT_STREQ(drumVoiceElementParam8Spec[84].name, "LPF Cutoff Frequency");
}

} // namespace
