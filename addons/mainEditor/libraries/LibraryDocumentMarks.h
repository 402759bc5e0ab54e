#pragma once

#include <QByteArray>

#include <array>

class J5VIMemAPI_vst_rack_qx;

// The document's own change marks (the edit flags of the whole data, of the global settings
// and of the multi, the host's flag, and the multi's edit state in the model, which the
// document carries) as a part's library panel found them, with the document they belonged to.
// A Cancel gives back what the panel changed; once it has, a document that is again exactly
// what it was, its edit state aside, is no more changed than it was then, so its marks go back
// too. A document that differs (an edit made beside the panel, from the instrument too) keeps
// the marks it has.
class LibraryDocumentMarks {
public:
    void take(J5VIMemAPI_vst_rack_qx& api);
    void putBackIfUnchanged(J5VIMemAPI_vst_rack_qx& api) const;

private:
    // The marks, in the order of kMarks in the source.
    std::array<int, 4> marks{};
    int multiEditState = -1;
    // The document when a mark was clear; empty when every mark was set, nothing to put back.
    QByteArray document;
};
