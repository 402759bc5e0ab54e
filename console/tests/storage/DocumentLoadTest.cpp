// A document opened over another one loads exactly as it was written: saved again, it is its own
// bytes, whatever the document open before held and whatever the load itself sets on its way.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/ProjectLayout.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <string>

using namespace console_test;
using namespace ContSrv_vst_rack_qx;

namespace {

constexpr short kMultiReverb = 38;
constexpr short kReverbReturn = 1;

class DocumentLoadTest : public ConsoleFixture {
protected:
    QByteArray save() {
        QByteArray bytes;
        EXPECT_TRUE(api->getJ5VEditorFileData(bytes));
        return bytes;
    }
    bool open(const QByteArray& document) {
        QByteArray bytes = document;
        return api->setJ5VEditorFileData(bytes);
    }
    // Where a chunk's image starts in a document (its first entry's).
    static qsizetype imageAt(const QByteArray& document, _ContType type) {
        const ProjectLayout layout(document);
        const auto& entries = layout.entries(type);
        return entries.empty() ? -1 : static_cast<qsizetype>(entries.front().dataOffset) + 8;
    }
    // Opened over what is open now, the document saves as itself.
    void expectLoadsExactly(const QByteArray& document, const std::string& what) {
        ASSERT_TRUE(open(document)) << what;
        const QByteArray again = save();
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
    const QByteArray fresh = save();
    setEditorValue(kMultiReverb, kReverbReturn, editorValue(kMultiReverb, kReverbReturn) ^ 1);
    QByteArray edited = save();
    const qsizetype mark = imageAt(edited, ContType_AdditionalMultiModel) +
                           CMA_vst_rack_qx::ADD::Multi_ModeEditCompare;
    ASSERT_GT(mark, 0);
    ASSERT_NE(edited[mark], 0) << "an edit of the multi marks the multi edited";
    ASSERT_EQ(fresh[mark], 0);
    edited[mark] = 0;
    ASSERT_TRUE(open(fresh));
    expectLoadsExactly(edited, "an edited multi without its edit mark, over a fresh editor's");
}
