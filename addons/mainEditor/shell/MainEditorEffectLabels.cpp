// The labels of the effect-type popups: each type under its category.
#include "addons/mainEditor/editors/effect/EffectCaptions.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "widgets/popups/CVPopup.h"

#include <QStringList>

namespace {

// The popups are narrow: these category names are shortened in the labels.
struct Abbreviation {
    const char* category;
    const char* label;
};
constexpr Abbreviation kAbbreviations[] = {
    {"Trem&Rotary", "T&R"},
    {"Distortion", "Dist"},
    {"Compressor", "Comp"},
};

// The effect type and its category are parameters 3 and 4 of an effect block.
constexpr short kTypeParam = 3;
constexpr short kCategoryParam = 4;

// The width a popup shows its chosen type's name in, or 0 when it does not shorten its text.
int shownWidth(const CVPopup& popup) {
    const QRect select = popup.property("selectRect").toRect();
    if (!popup.property("trim").toBool() || !select.isValid())
        return 0;
    return select.width() - popup.property("textOffset").toPoint().x();
}

QString categoryLabel(const QString& category) {
    for (const Abbreviation& abbreviation : kAbbreviations)
        if (category == QLatin1String(abbreviation.category))
            return QString::fromLatin1(abbreviation.label);
    return category;
}

} // namespace

void MainEditorIEditorExtensions::setEffectCategoryTypeList(CVPopup* popup,
                                                            J5VIMemAPI_vst_rack_qx* memApi,
                                                            int index) {
    if (popup == nullptr || memApi == nullptr)
        return;
    const QList<IMemAPI::TSingleAddress*> addresses = popup->getAddressList();
    if (addresses.isEmpty() || addresses.first() == nullptr)
        return;
    const short element = addresses.first()->element;
    const short channel = static_cast<short>(index);
    const int first = memApi->MAPI_getIndParamMin(element, kTypeParam, channel, nullptr);
    const int last = memApi->MAPI_getIndParamMax(element, kTypeParam, channel, nullptr);
    const int width = shownWidth(*popup);
    QStringList labels;
    for (int type = first; type <= last; ++type) {
        const int category = memApi->MAPI_getCategoryFromType(element, kTypeParam, channel,
                                                              static_cast<short>(type));
        QString categoryText;
        QString typeText;
        memApi->MAPI_getDisplayStringForValue(channel, 0, &categoryText, nullptr, category, 0,
                                              element, kCategoryParam);
        memApi->MAPI_getDisplayStringForValue(channel, 0, &typeText, nullptr, type, 0, element,
                                              kTypeParam);
        // The name a type keeps in the popup's box, where a cut end would lose the word that
        // tells it from the type beside it.
        if (width > 0)
            typeText = EffectCaptions::fit(typeText, popup->font(), popup, width);
        labels << categoryLabel(categoryText) + QLatin1Char(':') + typeText;
    }
    popup->setLabels(labels.join(QLatin1Char(';')));
}
