#include "addons/mainEditor/editors/element/WaveDisplay.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QStringList>

namespace {

const QString NoCategory = QStringLiteral("--");
const char* const ElementKeyName[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                        "F#", "G",  "G#", "A",  "A#", "B"};

} // namespace

WaveLabels WaveLabels::read(const J5VIMemAPI_vst_rack_qx& api, unsigned bank, unsigned number) {
    WaveLabels labels;
    QString fullName;
    api.MAPI_getWaveBankName(bank, &labels.bank);
    api.MAPI_getWaveName(bank, number, &fullName);
    labels.splitName(api, fullName);
    labels.number = QString::number(number);
    return labels;
}

std::optional<WaveLabels> WaveLabels::read(const J5VIMemAPI_vst_rack_qx& api,
                                           const CSimpleNotifier* bank,
                                           const CSimpleNotifier* number) {
    const auto known = [](const CSimpleNotifier* n) {
        return n && n->getValue() != CSimpleNotifier::kNoValue;
    };
    if (!known(bank) || !known(number))
        return std::nullopt;
    return read(api, unsigned(bank->getValue()), unsigned(number->getValue()));
}

void WaveLabels::splitName(const J5VIMemAPI_vst_rack_qx& api, const QString& fullName) {
    QStringList parts = fullName.split(u':');
    name = parts.takeLast();
    category.clear();
    if (parts.isEmpty()) {
        category = NoCategory;
        return;
    }
    bool ok = false;
    const unsigned code = parts.first().toUInt(&ok);
    api.MAPI_getWaveCategoryName((ok ? code : 0u) >> 4, &category);
}

QString WaveLabels::infoMessage(const QString& heading) const {
    return heading + QStringLiteral("  ") + category + u'\n' + QStringLiteral("  ") + bank +
           QStringLiteral(" : ") + number + u'\n' + QStringLiteral("  ") + name + u'\n';
}

QString elementHeading(bool voiceMode, bool drum, int part, int element) {
    const QString key =
        QString::fromLatin1(ElementKeyName[unsigned(element) % 12]) + QString::number(element / 12);
    QString line = drum ? QStringLiteral("Drum Key ") + key
                        : QStringLiteral("Element") + QString::number(element + 1);
    if (!voiceMode)
        line = QStringLiteral("Part%1 - ").arg(part + 1) + line;
    return line + u'\n';
}
