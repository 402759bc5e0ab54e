/*
 * Gives the import and store windows one look by setting size, font and button behaviour in one
 * place, on widgets that the caller lays out.
 */
#include "addons/import_store/FormControls.h"

#include "widgets/buttons/COnOffButton.h"

namespace import_store_form {

void setupFormWidget(QWidget* widget, const char* name, const QSize& size) {
    // A name the widget already has is kept.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QLatin1String(name));
    widget->resize(size);
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(6);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    widget->setFont(font);
    widget->setContextMenuPolicy(Qt::NoContextMenu);
}

COnOffButton* pushButton(QWidget* parent, const char* name, const QRect& at, const char* image,
                         Qt::FocusPolicy focus) {
    // The parent owns the button, so callers keep the pointer without deleting it.
    auto* button = new COnOffButton(parent, name);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(at);
    button->setFocusPolicy(focus);
    button->setCheckable(false);
    // One picture holds both states, and the next call splits it in two.
    button->setCombinedImage(QPixmap(QLatin1String(image)));
    button->setnSubImages(2);
    return button;
}

} // namespace import_store_form
