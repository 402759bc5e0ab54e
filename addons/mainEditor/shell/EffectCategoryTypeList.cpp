// The effect-type popups' labels: every type of the block's range as "category:type".
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "widgets/popups/CVPopup.h"

#include <QStringList>

namespace {

// The popups are narrow: three category names are shown shortened.
struct Abbreviation {
    const char* name;
    const char* label;
};
// A name must equal the category text of the memory API exactly, case included; a category not
// listed here keeps its full name.
constexpr Abbreviation kAbbreviations[] = {
    {"Trem&Rotary", "T&R"}, {"Distortion", "Dist"}, {"Compressor", "Comp"}};

constexpr short kTypeParam = 3;
constexpr short kCategoryParam = 4;

// A failed call gives an empty string, so that half of the label stays blank and the label still
// keeps its place in the list.
QString displayText(J5VIMemAPI_vst_rack_qx& api, short element, short param, int index, int value) {
    QString text;
    if (api.MAPI_getDisplayStringForValue(static_cast<short>(index), 0, &text, nullptr, value, 0,
                                          element, param) != S_OK)
        text.clear();
    return text;
}

} // namespace

void MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(CVPopup* popup,
                                                                        J5VIMemAPI_vst_rack_qx* api,
                                                                        int index) {
    if (!popup || !api)
        return;
    // The popup is bound before its labels are made: its own address names the block.
    const short element = popup->element();
    if (element < 0)
        return;
    const short channel = static_cast<short>(index);
    const int first = api->MAPI_getIndParamMin(element, kTypeParam, channel, nullptr);
    const int last = api->MAPI_getIndParamMax(element, kTypeParam, channel, nullptr);
    QStringList labels;
    // Both bounds belong to the range: 0 to 2 makes three labels. With the last below the first,
    // the loop does not run and the popup gets an empty label text.
    for (int type = first; type <= last; ++type) {
        const int category =
            api->MAPI_getCategoryFromType(element, kTypeParam, channel, static_cast<short>(type));
        QString categoryText = displayText(*api, element, kCategoryParam, index, category);
        for (const Abbreviation& a : kAbbreviations)
            if (categoryText == QLatin1String(a.name))
                categoryText = QLatin1String(a.label);
        // With the category text "Distortion" and the type text "Amp" the label is "Dist:Amp".
        labels << categoryText + QLatin1Char(':') +
                      displayText(*api, element, kTypeParam, index, type);
    }
    // The labels carry no type number: the one at position n, counted from 0, stands for type
    // first + n, so none may be skipped or sorted.
    popup->setLabels(labels.join(QLatin1Char(';')));
}
