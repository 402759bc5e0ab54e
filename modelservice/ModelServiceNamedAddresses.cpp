/*
 * Turns textual names into numeric addresses. Registration fills a map from block name to element
 * and, for each element, a map from parameter name to number; searchNamedAddress goes through the
 * two in turn. MAPI_parse cuts a name at its semicolons, reads the hexadecimal fields, looks up
 * block and parameter and lays the entries end to end over a running channel offset. A single
 * piece that fails discards the whole result.
 */
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"
#include "modelservice/NamedAddressFields.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace {

// Pieces beyond this many are not looked at.
constexpr int kMaxPieces = 16;
constexpr qsizetype kFieldLength = NamedAddressFields::kFieldLength;

// Two hexadecimal digits at position: 0 to 127 as they are, 128 to 255 as the negative
// placeholder codes (FE is -2). Signs, blanks and missing characters are no number.
std::optional<short> readField(const QString& piece, qsizetype position) {
    const int value = NamedAddressFields::readHexField(piece, position);
    if (value < 0)
        return std::nullopt;
    return static_cast<short>(value <= 127 ? value : value - 256);
}

} // namespace

// Parameter names belong to the element, so two block names for one element share its table. A
// block name already tied to another element keeps that one, and the parameter is then filed where
// this block name does not lead.
void ModelServiceIMemAPI_vst_rack_qx::addNamedAddressMap(const QString& blockName,
                                                         const QString& paramName, short element,
                                                         short param) {
    if (!blockMap.contains(blockName))
        blockMap.insert(blockName, element);
    QHash<QString, short>& params = blockParamMap[element];
    if (!params.contains(paramName))
        params.insert(paramName, param);
}

bool ModelServiceIMemAPI_vst_rack_qx::searchNamedAddress(const QString& blockName,
                                                         const QString& paramName, short,
                                                         short* element, short* param) const {
    ApiLocker lock(*this);
    const short* block = AddressMaps::find(blockMap, blockName);
    if (!block)
        return false;
    if (element)
        *element = *block;
    const auto* params = AddressMaps::find(blockParamMap, *block);
    const short* number = params ? AddressMaps::find(*params, paramName) : nullptr;
    if (!number)
        return false;
    if (param)
        *param = *number;
    return true;
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_parse(IMemAPI::TCompleteAddress& address,
                                                    const QString* name) const {
    // Cleared first so that every failure leaves no entries. An array from an earlier parse is not
    // freed here and stays the caller's.
    address.count = 0;
    address.entries = nullptr;
    if (!name)
        return E_FAIL;
    const QStringList pieces = name->split(QLatin1Char(';'));
    // Entries collect here until every piece has resolved, so an early failure has no array to
    // free.
    std::vector<IMemAPI::TSingleAddress> entries;
    short total = 0;
    for (int i = 0; i < pieces.size() && i < kMaxPieces; ++i) {
        const QString& piece = pieces.at(i);
        // An empty piece, as after a closing semicolon, still uses up a position: after a leading
        // semicolon the next piece needs its count.
        if (piece.isEmpty())
            continue;
        std::optional<short> count;
        if (i > 0 && !(count = readField(piece, 0)))
            return E_FAIL;
        // In a later piece such as 04FEkBlock/kParam the count 4 comes first, then the code -2,
        // then the names; the first piece starts with its code.
        const qsizetype codeAt = i > 0 ? kFieldLength : 0;
        const std::optional<short> code = readField(piece, codeAt);
        if (!code)
            return E_FAIL;
        const QString rest = piece.mid(codeAt + kFieldLength);
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        if (slash < 0)
            return E_FAIL;
        // A second slash ends the parameter name and what follows is ignored. Without one, the
        // length -1 makes mid run to the end.
        const qsizetype end = rest.indexOf(QLatin1Char('/'), slash + 1);
        short element = 0;
        short param = 0;
        if (!searchNamedAddress(rest.left(slash),
                                rest.mid(slash + 1, end < 0 ? -1 : end - slash - 1), 0, &element,
                                &param))
            return E_FAIL;
        const short entryCount =
            count ? *count : static_cast<short>(MAPI_getNumChannels(element, nullptr));
        // The running total is the entry's first channel: counts of 16 and 4 give entries starting
        // at 0 and 16.
        entries.push_back({element, *code, param, total, entryCount});
        total = static_cast<short>(total + entryCount);
    }
    if (entries.empty())
        return E_FAIL;
    address.entries = new IMemAPI::TSingleAddress[entries.size()];
    std::copy(entries.begin(), entries.end(), address.entries);
    address.count = static_cast<int>(entries.size());
    return S_OK;
}
