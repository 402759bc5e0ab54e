#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "modelservice/NamedAddressFields.h"

#include <QStringList>

#include <array>

namespace {

// "FE" followed by two more hexadecimal digits names that element or insertion block of the
// current part; block names begin with a letter that is no hexadecimal digit, so the two cannot
// be confused.
constexpr int kMaxPieces = 16;
constexpr int kLastSubIndex = 7;
constexpr qsizetype kFieldLength = NamedAddressFields::kFieldLength;

// The sub-index after an "FE" code at position, -1 when the piece has none, -2 when it has one
// out of range.
int subIndexAt(const QString& piece, qsizetype position) {
    const qsizetype at = position + kFieldLength;
    if (piece.size() < at ||
        piece.mid(position, kFieldLength).compare(QLatin1String("FE"), Qt::CaseInsensitive) != 0)
        return -1;
    const int index = NamedAddressFields::readHexField(piece, at);
    if (index < 0)
        return -1;
    return index <= kLastSubIndex ? index : -2;
}

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_parse(IMemAPI::TCompleteAddress& address,
                                           const QString* name) const {
    if (!name)
        return ModelServiceIMemAPI_vst_rack_qx::MAPI_parse(address, name);
    QStringList pieces = name->split(QLatin1Char(';'));
    std::array<int, kMaxPieces> subIndexes{};
    int entry = 0;
    bool any = false;
    for (int i = 0; i < pieces.size() && i < kMaxPieces; ++i) {
        QString& piece = pieces[i];
        if (piece.isEmpty())
            continue; // the base parser skips it and makes no entry
        const qsizetype codeAt = i > 0 ? kFieldLength : 0;
        const int sub = subIndexAt(piece, codeAt);
        if (sub == -2) {
            address.count = 0;
            address.entries = nullptr;
            return E_FAIL;
        }
        if (sub >= 0) {
            piece.remove(codeAt + kFieldLength, kFieldLength);
            any = true;
        }
        subIndexes[entry++] = sub;
    }
    if (!any)
        return ModelServiceIMemAPI_vst_rack_qx::MAPI_parse(address, name);
    const QString plain = pieces.join(QLatin1Char(';'));
    const HRESULT result = ModelServiceIMemAPI_vst_rack_qx::MAPI_parse(address, &plain);
    for (int i = 0; result == S_OK && i < address.count && i < entry; ++i)
        if (subIndexes[i] > 0)
            address.entries[i].element =
                static_cast<short>(address.entries[i].element + subIndexes[i]);
    return result;
}
