#include "addons/mainEditor/editors/multicommon/MultiCommonPageForm.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/text/CNameEditor.h"

namespace multicommon_form {

namespace {

// The instrument's names are at most twenty characters long.
constexpr int kNameLength = 20;

} // namespace

void setupPage(QWidget* page, const char* name, const char* background) {
    if (page->objectName().isEmpty())
        page->setObjectName(QLatin1String(name));
    page->resize(515, 540);
    mixer_form::setFormFont(page);
    page->setFocusPolicy(Qt::ClickFocus);
    if (auto* frame = qobject_cast<CBgFrame_vst_rack_qx*>(page))
        frame->setBackgroundPixmap(QPixmap(QLatin1String(background)));
}

CNameEditor* nameField(QWidget* parent, const char* name, const QRect& at, bool bold) {
    auto* field = new CNameEditor(parent, name);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(at);
    if (bold) {
        QFont font(QStringLiteral("KORAL QX font 7 Bold"));
        font.setPointSize(5);
        font.setWeight(QFont::Normal);
        field->setFont(font);
    }
    field->setTrancateMode(CNameEditor::TrancateBothSpaces);
    field->setMaxLength(kNameLength);
    field->setBaseColor(QColor(0, 0, 0));
    field->setTextColor(QColor(204, 102, 0));
    field->setHighlightColor(QColor(0, 51, 153));
    field->setHighlightedTextColor(QColor(0, 255, 255));
    field->setFrame(false);
    return field;
}

} // namespace multicommon_form
