#pragma once

#include "addons/mainEditor/editors/effect/EffectParamPanel.h"

#include <array>

class CBgFrame;
class CExpress;
class CLabelDisplay;
class CPopupDial;
class CTextSlider;
class CVPopup;
class QStackedWidget;
class QWidget;

namespace Ui {

// The effect parameter page's form: the category, type and template column on the left and,
// on the right, a stack of the sixteen-cell parameter panel and the area an effect editor
// add-on is embedded in.
class EffectParamSuperClass {
public:
    static constexpr int kCells = EffectParamPanel::kCells;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

    CExpress* effectTitleLabel = nullptr;
    CLabelDisplay* effectCategory = nullptr;
    CVPopup* effectType = nullptr;
    CVPopup* effectPreset = nullptr;
    QStackedWidget* stackParamAddOn = nullptr;
    EffectParamPanel* effectParamBackground = nullptr;
    CBgFrame* effectAddOnBackground = nullptr;
    std::array<CExpress*, kCells> effectTitleParam{};
    std::array<CPopupDial*, kCells> effectDialParam{};
    std::array<CTextSlider*, kCells> effectTextParam{};
};

} // namespace Ui
