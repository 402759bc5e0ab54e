/*
 * Moves the editor's state between the content service and a project container: user voices, model
 * images, editor-data bytes and favourites. Saving writes them one after another through a
 * CEditorProjectFile. Both loads run through loadDocument, which takes a plan for the kind of
 * document and a callback for the parts in which the kinds differ. The check uses the same
 * readDocument but stops before storing. A step that fails ends its call with false, and nothing
 * already stored is rolled back.
 */
#include "console/storage/CJ5VStorageAssistant.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/TemporaryCoreModel.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/project/CD6EToD2EConverter.h"
#include "console/project/CEditorProjectFile.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/server/Server.h"

using namespace ContSrv_vst_rack_qx;

namespace {

constexpr unsigned int kRequestId = 1;

bool done(unsigned int result) {
    return result == ContSrvResult_Success;
}

// Done, or nothing there to do.
bool doneOrNone(unsigned int result) {
    // Used on the voice removals only. Reads and stores go through done(), where BadArgument
    // counts as a failure.
    return result == ContSrvResult_Success || result == ContSrvResult_BadArgument;
}

// Reads the document whole and checks it before anything changes; then its voices replace the
// work area's, multi 0 becomes current and its images load, in that order. rest(contents)
// takes the editor data and what else the kind of document carries. A damaged document thus
// changes nothing; what can still fail afterwards is the content service's own work.
template <typename Rest>
bool loadDocument(Server* server, Work* work, CMA_vst_rack_qx::Assistant* assistant,
                  CBridgeToIMemAPI* bridge, Data& data, const EditorDocument::Plan& plan,
                  Rest rest) {
    if (!server || !work)
        return false;
    // Starts as a failure, so only a file object that reports success gets past the check below.
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CEditorProjectFile file(&data, OpenMode_Read, server->getProjectFileHost(), kRequestId, result,
                            assistant, bridge);
    EditorDocument::Contents contents;
    // The || chain fixes the order: the old voices are removed only once the file has opened and
    // the whole document has been read. Removing them earlier would lose them to a document that
    // is then refused.
    if (!done(result) || !done(file.readDocument(plan, contents)) ||
        !doneOrNone(work->removeContent(ContType_Voice, ContentNumber_All)))
        return false;
    // From here on a failure returns with the old voices gone and the ones stored so far kept.
    for (EditorDocument::Voice& voice : contents.voices)
        if (!done(file.storeVoice(voice)))
            return false;
    // Called once, after the last voice is stored.
    server->overwriteConfiguration(ContType_Voice, true);
    if (!done(work->setCurrentMultiNumber(ContType_MultiTemplate, 0)))
        return false;
    for (EditorDocument::Image& image : contents.images)
        if (!done(file.storeImage(image)))
            return false;
    // Runs last, so the caller's outputs and the favourites stay untouched when a voice or an
    // image fails.
    return rest(contents);
}

} // namespace

CJ5VStorageAssistant::CJ5VStorageAssistant(Server* contentServer,
                                           CMA_vst_rack_qx::Assistant* modelAssistant,
                                           ModelServiceIMemAPI_vst_rack_qx* api)
    : server(contentServer), assistant(modelAssistant),
      bridge(std::make_unique<CBridgeToIMemAPI>(api)) {}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares them. The converter and temporary model includes above serve this.
CJ5VStorageAssistant::~CJ5VStorageAssistant() = default;

bool CJ5VStorageAssistant::removeAllVoices() {
    // Takes the assistant's work area, not one passed in by a caller; without an assistant or a
    // work area the answer is false.
    Work* work = assistant ? assistant->getWork() : nullptr;
    return work && doneOrNone(work->removeContent(ContType_Voice, ContentNumber_All));
}

bool CJ5VStorageAssistant::getJ5VEditorFileData(Data& out, Work*,
                                                const std::vector<char>& editorData) {
    if (!server)
        return false;
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    // The container is written into out when the file object goes, whatever failed before.
    CEditorProjectFile file(&out, OpenMode_Write, server->getProjectFileHost(), kRequestId, result,
                            assistant, bridge.get());
    if (!done(result))
        return false;
    std::vector<_ContentInfo> voices;
    server->getContentInfoList(ContType_Voice, voices);
    if (!done(file.saveContentData(ContType_Voice, voices)))
        return false;
    // Goes by the same plan that setJ5VEditorFileData loads with, so the set of models saved
    // follows the set read back.
    for (const EditorDocument::ModelLoad& model : EditorDocument::kEditorFile.models)
        if (!done(file.saveModelData(model.type)))
            return false;
    if (!done(file.saveEditorData(editorData)))
        return false;
    std::vector<char> favorites;
    bridge->getFavoriteData(favorites);
    return done(file.saveFavoriteData(favorites));
}

bool CJ5VStorageAssistant::checkJ5VEditorFileData(Data& data, J5VFile::Type type) {
    // The plan is dereferenced below without a null test, so a kind admitted here must have one in
    // planOf.
    if (type != J5VFile::KoralRackQxEditor && type != J5VFile::KoralQxEditor)
        return false;
    const EditorDocument::Plan* plan = EditorDocument::planOf(type);
    // Read only: no host registers, extracts or stores anything.
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CEditorProjectFile file(&data, OpenMode_Read, nullptr, kRequestId, result, assistant,
                            bridge.get());
    EditorDocument::Contents contents;
    return done(result) && done(file.readDocument(*plan, contents));
}

bool CJ5VStorageAssistant::setJ5VEditorFileData(Data& data, Work* work,
                                                std::vector<char>& editorData,
                                                bool* otherModesImages) {
    return loadDocument(server, work, assistant, bridge.get(), data, EditorDocument::kEditorFile,
                        [&](EditorDocument::Contents& contents) {
                            // A document without editor data leaves the caller's bytes as they
                            // were.
                            if (contents.editorData)
                                editorData = *contents.editorData;
                            // Set before the favourites, so it is filled in even if storing those
                            // fails.
                            if (otherModesImages)
                                *otherModesImages = contents.otherModesImages;
                            // A document without favourites has none.
                            return bridge->setFavoriteData(
                                contents.favorites.value_or(std::vector<char>{}));
                        });
}

bool CJ5VStorageAssistant::setOtherJ5VEditorFileData(Data& data, Work* work,
                                                     std::vector<char>& editorData,
                                                     J5VFile::Type type) {
    // Another editor's models are read from the instrument editor's file only.
    if (type != J5VFile::KoralQxEditor)
        return false;
    return loadDocument(server, work, assistant, bridge.get(), data,
                        EditorDocument::kOtherEditorFile, [&](EditorDocument::Contents& contents) {
                            if (contents.editorData)
                                editorData = *contents.editorData;
                            // The favourites in use are kept, unlike in the load above.
                            return true;
                        });
}
