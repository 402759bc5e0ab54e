// A document opened over another one loads exactly as it was written: saved again, it is its own
// bytes, whatever the document open before held and whatever the load itself sets on its way.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/ProjectImage.h"
#include "console/tests/support/ProjectLayout.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <array>
#include <string>

using namespace console_test;
using namespace ContSrv_vst_rack_qx;

namespace {

using namespace editedParams;

class DocumentLoadTest : public ConsoleFixture {
protected:
    // Where a chunk's image starts in a document (its first entry's).
    static qsizetype imageAt(const QByteArray& document, _ContType type) {
        const ProjectLayout layout(document);
        const auto& entries = layout.entries(type);
        return entries.empty() ? -1 : static_cast<qsizetype>(entries.front().dataOffset) + 8;
    }
    // Opened over what is open now, the document saves as itself.
    void expectLoadsExactly(const QByteArray& document, const std::string& what) {
        ASSERT_TRUE(openDocument(document)) << what;
        const QByteArray again = saveDocument();
        qsizetype at = 0;
        while (at < again.size() && at < document.size() && again[at] == document[at])
            ++at;
        EXPECT_TRUE(again == document) << what << ": saved again it differs at " << at;
    }
};

} // namespace

// Storing the multi's image marks the multi edited in the additional model; a document whose
// own mark is clear keeps it clear, also where the open document's mark was clear too and the
// additional model's image was thus already in place when the load began.
TEST_F(DocumentLoadTest, TheAdditionalModelsEditMarkIsTheDocumentsOwn) {
    const QByteArray fresh = saveDocument();
    setEditorValue(kMultiReverb, kReverbReturn, editorValue(kMultiReverb, kReverbReturn) ^ 1);
    QByteArray edited = saveDocument();
    const qsizetype mark = imageAt(edited, ContType_AdditionalMultiModel) +
                           CMA_vst_rack_qx::ADD::Multi_ModeEditCompare;
    ASSERT_GT(mark, 0);
    ASSERT_NE(edited[mark], 0) << "an edit of the multi marks the multi edited";
    ASSERT_EQ(fresh[mark], 0);
    edited[mark] = 0;
    ASSERT_TRUE(openDocument(fresh));
    expectLoadsExactly(edited, "an edited multi without its edit mark, over a fresh editor's");
}

// A document saved in one mode without the other mode's data holds none: opened while the editor
// is in that other mode, the models of the document open before do not stay behind as the other
// mode's data. It saves as it came, and the other mode starts from the editor's initial data.
TEST_F(DocumentLoadTest, ADocumentWithoutTheOtherModesDataLeavesNoneOfThePreviousOnes) {
    struct Row {
        int savedIn;
        int openedIn;
        std::array<_ContType, 3> absent;
    };
    const QByteArray fresh = saveDocument();
    for (const Row& row :
         {Row{0, 5, {ContType_MultiModel, ContType_ArpeggioModel, ContType_VoiceModel}},
          Row{5,
              0,
              {ContType_VoiceModeMultiModel, ContType_VoiceModeArpeggioModel,
               ContType_VoiceModeVoiceModel}}}) {
        SCOPED_TRACE(row.savedIn);
        ASSERT_TRUE(openDocument(fresh));
        setEditorValue(kEditorState, kMode, row.openedIn);
        const int initialReturn = editorValue(kMultiReverb, kReverbReturn);
        setEditorValue(kMultiReverb, kReverbReturn, initialReturn == 40 ? 41 : 40);
        const int previousReturn = editorValue(kMultiReverb, kReverbReturn);
        setEditorValue(kEditorState, kMode, row.savedIn);
        ProjectImage document = ProjectImage::of(saveDocument());
        for (_ContType type : row.absent) {
            ASSERT_FALSE(document.types[type].empty());
            document.types[type].clear();
        }
        const QByteArray without = document.bytes();
        setEditorValue(kEditorState, kMode, row.openedIn);
        ASSERT_EQ(editorValue(kMultiReverb, kReverbReturn), previousReturn);

        expectLoadsExactly(without, "a document without the other mode's data");
        EXPECT_EQ(editorValue(kEditorState, kMode), row.savedIn);
        setEditorValue(kEditorState, kMode, row.openedIn);
        EXPECT_EQ(editorValue(kMultiReverb, kReverbReturn), initialReturn);
    }
}
