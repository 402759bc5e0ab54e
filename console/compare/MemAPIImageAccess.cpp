/*
 * Moves whole byte images between callers and the device assistant, one kind of model part at a
 * time. The public getters and setters only choose a kind and a part; readImage and writeImage do
 * the work through a table of assistant calls indexed by that kind. A read fills a buffer of the
 * size the assistant reports, and a write demands exactly that size. Arpeggio and voice writes
 * also switch off a side effect of the model for their duration.
 */
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"

namespace {

using Assistant = J5VAssistant_vst_rack_qx;

// How the device assistant reads and writes the image of one kind of model part.
struct ImageAccess {
    // Size in bytes of one image of this kind, asked of the assistant on each use.
    int (*size)(Assistant&);
    // Fills buffer, which must hold size bytes. Kinds with one image for the whole multi ignore
    // part.
    bool (*get)(Assistant&, void* buffer, int part);
    // Takes no length, so the caller must make sure that image has size bytes.
    bool (*set)(Assistant&, const void* image, int part);
};

// In the order of J5VIMemAPI_vst_rack_qx::ImageKind.
constexpr ImageAccess kImageAccess[] = {
    {[](Assistant& a) { return a.getMultiParamBufferSize(); },
     [](Assistant& a, void* b, int) { return a.getMultiParam(b); },
     [](Assistant& a, const void* i, int) { return a.setMultiParam(i); }},
    {[](Assistant& a) { return a.getMultiPartParamBufferSize(); },
     [](Assistant& a, void* b, int p) { return a.getMultiPartParam(b, p); },
     [](Assistant& a, const void* i, int p) { return a.setMultiPartParam(i, p); }},
    {[](Assistant& a) { return a.getArpeggioParamBufferSize(); },
     [](Assistant& a, void* b, int) { return a.getArpeggioParam(b); },
     [](Assistant& a, const void* i, int) { return a.setArpeggioParam(i); }},
    {[](Assistant& a) { return a.getArpeggioPartParamBufferSize(); },
     [](Assistant& a, void* b, int p) { return a.getArpeggioPartParam(b, p); },
     [](Assistant& a, const void* i, int p) { return a.setArpeggioPartParam(i, p); }},
    {[](Assistant& a) { return a.getArpeggioPartFlagBufferSize(); },
     [](Assistant& a, void* b, int p) { return a.getArpeggioPartFlag(b, p); },
     [](Assistant& a, const void* i, int p) { return a.setArpeggioPartFlag(i, p); }},
    {[](Assistant& a) { return a.getVoiceParamBufferSize(); },
     [](Assistant& a, void* b, int p) { return a.getVoiceParam(b, p); },
     [](Assistant& a, const void* i, int p) { return a.setVoiceParam(i, p); }},
};

} // namespace

// Without an assistant the size is 0, which readImage and writeImage treat as a failure. The cast
// is needed because MAPI_getJ5VAssistant is not const.
int J5VIMemAPI_vst_rack_qx::imageSize(ImageKind kind) const {
    auto* assistant = const_cast<J5VIMemAPI_vst_rack_qx*>(this)->MAPI_getJ5VAssistant();
    return assistant ? kImageAccess[kind].size(*assistant) : 0;
}

HRESULT J5VIMemAPI_vst_rack_qx::readImage(ImageKind kind, QByteArray& image, int part) const {
    auto* assistant = const_cast<J5VIMemAPI_vst_rack_qx*>(this)->MAPI_getJ5VAssistant();
    const int size = imageSize(kind);
    if (!assistant || size <= 0)
        return E_FAIL;
    // The assistant fills a local buffer first, so the caller's image stays unchanged when the
    // read fails.
    QByteArray read(size, '\0');
    if (!kImageAccess[kind].get(*assistant, read.data(), part))
        return E_FAIL;
    image = read;
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::writeImage(ImageKind kind, const QByteArray& image, int part) {
    J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant();
    const int size = imageSize(kind);
    // The length must match exactly. An unset, empty image is refused here, which is how a compare
    // against a base that was never taken ends in E_FAIL.
    if (!assistant || size <= 0 || image.size() != size)
        return E_FAIL;
    bool written = false;
    // A kind without a case leaves written false and answers E_FAIL, so a new kind needs a case
    // here as well as a row in the table.
    switch (kind) {
    case ImageMulti:
    case ImageMultiPart:
    case ImageArpeggioPartFlag:
        written = kImageAccess[kind].set(*assistant, image.constData(), part);
        break;
    case ImageArpeggio:
    case ImageArpeggioPart: {
        // Arpeggio settings written as a whole select no voice of their own.
        const bool handling = setDocumentUpdateHandling(false);
        written = kImageAccess[kind].set(*assistant, image.constData(), part);
        // Puts back the earlier setting rather than true, so a caller that had already switched
        // the handling off keeps it off.
        setDocumentUpdateHandling(handling);
        break;
    }
    case ImageVoice: {
        // The lock covers switching the warning off, the write and the restoring, so other threads
        // that take the API mutex do not meet the temporary setting. Compare calls arrive here
        // with the mutex already held, which works because it is recursive.
        ApiLocker lock(*this);
        const bool warning = setTypeChangeWarning(false);
        written = kImageAccess[kind].set(*assistant, image.constData(), part);
        setTypeChangeWarning(warning);
        break;
    }
    }
    return written ? S_OK : E_FAIL;
}

// Multi and arpeggio have one image each for all parts, so the 0 passed as part is ignored by
// their table entries.
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getMultiParam(QByteArray& image) const {
    return readImage(ImageMulti, image, 0);
}
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setMultiParam(const QByteArray& image) {
    return writeImage(ImageMulti, image, 0);
}
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getMultiPartParam(QByteArray& image, int part) const {
    return readImage(ImageMultiPart, image, part);
}
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setMultiPartParam(const QByteArray& image, int part) {
    return writeImage(ImageMultiPart, image, part);
}
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioParam(QByteArray& image) const {
    return readImage(ImageArpeggio, image, 0);
}
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setArpeggioParam(const QByteArray& image) {
    return writeImage(ImageArpeggio, image, 0);
}
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioPartParam(QByteArray& image, int part) const {
    return readImage(ImageArpeggioPart, image, part);
}
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setArpeggioPartParam(const QByteArray& image, int part) {
    return writeImage(ImageArpeggioPart, image, part);
}
// The flags are an image of their own, apart from the part's arpeggio settings; copying a part
// completely takes both calls.
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioPartFlag(QByteArray& image, int part) const {
    return readImage(ImageArpeggioPartFlag, image, part);
}
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setArpeggioPartFlag(const QByteArray& image, int part) {
    return writeImage(ImageArpeggioPartFlag, image, part);
}
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVoiceParam(QByteArray& image, int part) const {
    return readImage(ImageVoice, image, part);
}
// The image must be one of the model's voice images, as MAPI_getVoiceParam returns it; the raw
// voice data of the bank slots is a different form.
HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setVoiceParam(const QByteArray& image, int part) {
    return writeImage(ImageVoice, image, part);
}
