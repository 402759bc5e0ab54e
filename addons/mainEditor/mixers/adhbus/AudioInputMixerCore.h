#pragma once

#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "addons/mainEditor/mixers/part/MixerWindowCalls.h"
#include "addons/mainEditor/mixers/part/PartMixerMenus.h"
#include "addons/mainEditor/shell/CompareColors.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

// What the small and the large audio-input mixer do alike: the multi-common strip's select "G"
// and the network input's select "hBus" as one exclusive pair, the selection highlights, the
// mixing-compare mask and the file edit-flag lamp. Mixer is the mixer's class (its slots
// receive the selects' signals), Strip its input strip's. The input is index 0 for the window
// and audio-input part 1 for its parameters.
template <class Mixer, class Strip> class AudioInputMixerCore {
public:
    static constexpr QRect MultiCompareMaskRect{0, 0, 805, 507};
    static constexpr QRect VoiceCompareMaskRect{0, 0, 805, 522};
    static constexpr QPoint kStripPosition{2, 70};
    static constexpr int kInputPart = 1;

    // The multi-common strip and its highlights in the wide and the narrow layout.
    struct Form {
        QFrame* frameMultiCommon;
        CExpress* wideHighlight;
        CExpress* narrowHighlight;
    };

    AudioInputMixerCore(Mixer* mixer_, MainEditorIEditorExtensions_vst_rack_qx* window_, bool wide)
        : mixer(mixer_), window(window_), stretched(wide), mask(new QLabel(mixer_)) {
        mask->hide();
    }

    void build(const Form& form_, const QString& inputSelectImage) {
        form = form_;
        common = makeSelect(form.frameMultiCommon, QStringLiteral("G"),
                            QStringLiteral(":/img/mixer/kolq_nsw_mixr_select_s.png"),
                            CMixerPartSelect::FileEditFlag);
        strip = new Strip(mixer, window, kStripPosition.x(), kStripPosition.y());
        input = makeSelect(strip, QStringLiteral("hBus"), inputSelectImage, -1);
        // A right-click on the input strip selects the input before the window's menu opens.
        part_mixer_menus::install(mixer, window, form.frameMultiCommon,
                                  part_mixer_menus::StripKind::AudioInput, {strip},
                                  {common, input});
    }

    // After the mixer has bound its own controls: the strip to audio-input part 1, the lamp to
    // the mixing's edit flag.
    void initialize(J5VIMemAPI_vst_rack_qx* memapi) {
        api = memapi;
        if (!api)
            return;
        strip->initialize(api);
        strip->setPart(kInputPart);
        editFlagNotifier = CSimpleNotifier::Create(*api, mixer, QStringLiteral("FEkEditFlag/kAll"),
                                                   0, "1updateEditFlag()");
        updateEditFlag();
    }

    void setMultiCommon() {
        if (!common->isChecked())
            common->setChecked(true);
        updateSelect();
    }

    // Only the network input, index 0, exists.
    void setPart(int part) {
        if (part != 0)
            return;
        if (!input->isChecked())
            input->setChecked(true);
        updateSelect();
    }

    void updateSelect() {
        const bool shown = !form.wideHighlight->isHidden() || !form.narrowHighlight->isHidden();
        if (common->isChecked()) {
            if (!shown) {
                (stretched ? form.wideHighlight : form.narrowHighlight)->setVisible(true);
                form.frameMultiCommon->repaint();
            }
            strip->select(false);
            return;
        }
        if (shown) {
            form.wideHighlight->setVisible(false);
            form.narrowHighlight->setVisible(false);
            form.frameMultiCommon->repaint();
        }
        strip->select(input->isChecked());
    }

    void partSelect() {
        if (common->isChecked())
            mixer_window::selectMultiCommon(window);
        else if (input->isChecked())
            mixer_window::selectADhBus(window, 0);
        updateSelect();
    }

    // Both selects stay visible above the mask, but like everything under it take no input.
    void multiCompareMode(bool on) {
        mask->hide();
        if (on) {
            mask->setGeometry(MultiCompareMaskRect);
            mask->raise();
            for (CMixerPartSelect* select : {common, input}) {
                select->compareMode(true);
                select->raise();
                // Shown above the mask, a click goes through to it.
                select->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            }
            QPixmap fill(mask->size());
            fill.fill(MultiCompareColor);
            mask->setPixmap(fill);
            mask->show();
        } else {
            for (CMixerPartSelect* select : {common, input}) {
                select->compareMode(false);
                select->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            }
        }
        mixer_window::disableKeyEvent(window, mixer, on, MultiCompareMaskRect);
    }

    // The common highlight follows a layout change while the strip is selected.
    void stretch(bool wide) {
        stretched = wide;
        if (common->isChecked()) {
            form.wideHighlight->setVisible(wide);
            form.narrowHighlight->setVisible(!wide);
        }
        strip->stretch(wide);
    }

    void updateEditFlag() {
        if (editFlagNotifier)
            common->setEditFlag(editFlagNotifier->getValue() != 0);
    }

    void setFocusSelect() {
        if (common->isChecked())
            common->setFocus(Qt::OtherFocusReason);
        else if (input->isChecked())
            input->setFocus(Qt::OtherFocusReason);
    }

    bool isStretched() const { return stretched; }
    Strip* inputStrip() const { return strip; }
    CMixerPartSelect* commonSelect() const { return common; }
    CMixerPartSelect* inputSelect() const { return input; }
    QLabel* compareMask() const { return mask; }

private:
    // A select one pixel right of and six below its strip's corner, in the mixer, so that the
    // mixer's selects form one exclusive group.
    CMixerPartSelect* makeSelect(QWidget* partner, const QString& caption, const QString& image,
                                 int editFlagType) {
        const QPoint at = partner->pos() + QPoint(1, 6);
        auto* select = new CMixerPartSelect(mixer, partner, caption, image, at.x(), at.y());
        select->setEditFlagType(editFlagType);
        QObject::connect(select, &QAbstractButton::pressed, mixer, &Mixer::partSelect);
        QObject::connect(select, &QAbstractButton::clicked, mixer, &Mixer::partSelect);
        return select;
    }

    Mixer* mixer;
    MainEditorIEditorExtensions_vst_rack_qx* window;
    bool stretched;
    QLabel* mask;
    Form form{};
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    Strip* strip = nullptr;
    CMixerPartSelect* common = nullptr;
    CMixerPartSelect* input = nullptr;
    CSimpleNotifier* editFlagNotifier = nullptr;
};
