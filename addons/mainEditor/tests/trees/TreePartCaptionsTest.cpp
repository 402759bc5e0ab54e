// The part tree's caption over its part-common tab: "PART" in a mixing mode; in voice mode the
// tree's "Voice Common" label takes its place, for a normal and a drum voice alike.
#include "addons/mainEditor/tests/trees/PartTreeFixture.h"
#include "widgets/frames/CExpress.h"

namespace {

using namespace part_tree_test;

class PartTreeCaptions : public PartTree {
protected:
    // The labels the tree shows with the text, over its own background.
    int shown(const QString& text) const {
        int count = 0;
        for (CExpress* label : tree->findChildren<CExpress*>(QStringLiteral("caption")))
            count += label->text() == text && !label->isHidden();
        return count;
    }
};

TEST_F(PartTreeCaptions, VoiceCommonTakesThePlaceOfThePartCaptionInVoiceMode) {
    for (const int drum : {0, 1}) {
        SCOPED_TRACE(drum ? "drum voice" : "normal voice");
        writeNamed(QStringLiteral("FEkVoiceCommon/kType"), 0, drum);
        pane->setPart(0);
        ASSERT_EQ(tree->isDrumVoice(), drum == 1);
        tree->voiceMode(false);
        EXPECT_EQ(shown(QStringLiteral("PART")), 1);
        tree->voiceMode(true);
        EXPECT_EQ(shown(QStringLiteral("PART")), 0);
        EXPECT_FALSE(tree->labelVoiceCommon->isHidden());
        tree->voiceMode(false);
        EXPECT_EQ(shown(QStringLiteral("PART")), 1);
    }
}

} // namespace
