#include "addons/mainEditor/editors/partcommon/PartArpeggioSlot.h"

#include "addons/mainEditor/libraries/LibraryEntryText.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <cstring>

namespace {

const char* const NoArpeggioName = "---";
const char* const NoCategory = "---";
const char* const NoBank = "---";
const char* const NoNumber = "-";
const char* const OffName = "Off";

} // namespace

QByteArray PartArpeggioSlot::toBytes() const {
    const std::int32_t values[] = {type, velocityRate, gateTimeRate};
    static_assert(sizeof(values) == kBytes);
    return QByteArray(reinterpret_cast<const char*>(values), kBytes);
}

std::optional<PartArpeggioSlot> PartArpeggioSlot::fromBytes(const QByteArray& bytes,
                                                            const Range& type,
                                                            const Range& velocityRate,
                                                            const Range& gateTimeRate) {
    if (bytes.size() != kBytes)
        return std::nullopt;
    std::int32_t values[3];
    std::memcpy(values, bytes.constData(), kBytes);
    if (!type.contains(values[0]) || !velocityRate.contains(values[1]) ||
        !gateTimeRate.contains(values[2]))
        return std::nullopt;
    return PartArpeggioSlot{values[0], values[1], values[2]};
}

std::optional<PartArpeggioSlotTexts> PartArpeggioSlotTexts::read(const J5VIMemAPI_vst_rack_qx& api,
                                                                 int type) {
    if (type < 0)
        return std::nullopt;
    PartArpeggioSlotTexts texts;
    const bool user = type >= kFirstUser;
    if (api.MAPI_getArpeggioBankName(user ? 1 : 0, &texts.bank) != S_OK)
        texts.bank = QLatin1String(NoBank);
    if (type == 0) {
        texts.name = QLatin1String(OffName);
        texts.category = texts.subCategory = QLatin1String(NoCategory);
        texts.number = QLatin1String(NoNumber);
        return texts;
    }
    texts.number = QString::number(user ? type - (kFirstUser - 1) : type);
    QString full;
    if (api.MAPI_getArpeggioName(unsigned(type), &full) != S_OK)
        return texts;
    const LibraryEntryText entry = LibraryEntryText::parse(full, QLatin1String(NoArpeggioName));
    texts.name = entry.name;
    if (entry.hasCode) {
        // An index outside the category tables leaves the text empty.
        api.MAPI_getArpeggioCategoryName(entry.code >> 4, &texts.category);
        api.MAPI_getArpeggioSubCategoryName(entry.code & 15, &texts.subCategory);
    } else {
        texts.category = texts.subCategory = QLatin1String(NoCategory);
    }
    return texts;
}

QString PartArpeggioSlotTexts::infoMessage(bool voiceMode, int part, int slot) const {
    const QString heading = voiceMode
                                ? QStringLiteral("ARP%1").arg(slot + 1)
                                : QStringLiteral("Part%1 - ARP%2").arg(part + 1).arg(slot + 1);
    return heading + QLatin1Char('\n') + QLatin1String("  ") + category + QLatin1Char('\n') +
           QLatin1String("  ") + bank + QLatin1String(" : ") + number + QLatin1Char('\n') +
           QLatin1String("  ") + name + QLatin1Char('\n');
}
