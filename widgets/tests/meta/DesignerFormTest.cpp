// The controls as an editor view's generated form makes them: a form in the designer's format,
// compiled by uic, sets every designer property of every control by its standard setter or,
// where the control has none, by name; each property then reads back what the form wrote.
#include "testsupport/QtTestApplication.h"
#include "ui_ControlsForm.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QXmlStreamReader>

#include <vector>

namespace {

// One property as the form file writes it: the control's name, the property's name, the value
// element's tag and its text (the nested elements' texts joined by spaces).
struct FormProperty {
    QString control;
    QString name;
    QString kind;
    QStringList parts;
};

std::vector<FormProperty> readForm(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<FormProperty> properties;
    QStringList controls;
    int depth = 0;
    int propertyDepth = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("widget"))
                controls << xml.attributes().value(QLatin1String("name")).toString();
            else if (xml.name() == QLatin1String("property") && propertyDepth < 0) {
                propertyDepth = depth;
                properties.push_back({controls.last(),
                                      xml.attributes().value(QLatin1String("name")).toString(),
                                      QString(), QStringList()});
            } else if (propertyDepth >= 0 && depth == propertyDepth + 1)
                properties.back().kind = xml.name().toString();
        } else if (xml.isCharacters() && !xml.isWhitespace() && propertyDepth >= 0)
            properties.back().parts << xml.text().toString();
        else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("widget"))
                controls.removeLast();
            if (depth == propertyDepth)
                propertyDepth = -1;
            --depth;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return properties;
}

// What the form's value reads as through the property: a colour, rectangle or point as its
// numbers, a picture as its size, an enumeration or set by its number.
QString expectedText(const FormProperty& p, const QMetaProperty& property) {
    if (p.kind == QLatin1String("pixmap")) {
        const QSize size = QPixmap(p.parts.value(0)).size();
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    if (p.kind == QLatin1String("enum") || p.kind == QLatin1String("set")) {
        QStringList keys;
        for (const QString& key : p.parts.value(0).split(QLatin1Char('|')))
            keys << key.section(QStringLiteral("::"), -1);
        return QString::number(
            property.enumerator().keysToValue(keys.join(QLatin1Char('|')).toLatin1()));
    }
    if (p.kind == QLatin1String("double"))
        return QString::number(p.parts.value(0).toDouble());
    if (p.kind == QLatin1String("color") && p.parts.size() == 3)
        return p.parts.join(QLatin1Char(' ')) + QStringLiteral(" 255");
    return p.parts.join(QLatin1Char(' '));
}

QString readText(const QVariant& value, const QMetaProperty& property) {
    if (property.isEnumType() || property.isFlagType())
        return QString::number(value.toInt());
    switch (value.metaType().id()) {
    case QMetaType::QPixmap: {
        const QSize size = value.value<QPixmap>().size();
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    case QMetaType::QColor: {
        const QColor colour = value.value<QColor>();
        if (!colour.isValid())
            return QStringLiteral("invalid");
        return QStringLiteral("%1 %2 %3 %4")
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue())
            .arg(colour.alpha());
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QSize:
        return QStringLiteral("%1 %2").arg(value.toSize().width()).arg(value.toSize().height());
    case QMetaType::QPoint:
        return QStringLiteral("%1 %2").arg(value.toPoint().x()).arg(value.toPoint().y());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        return QString::number(value.toDouble());
    default:
        return value.toString();
    }
}

// Reads that differ from the write by design: the focus colours of the buttons, the label
// display and the fader are not kept; a graph in show/hide-handle mode draws its line at alpha
// 150; the radio button takes the size of its picture's cells.
struct ReadException {
    const char* control;
    const char* property;
    const char* reads;
};
const ReadException kReadExceptions[] = {
    {"cOnOffButton", "focusColor", "invalid"},
    {"cLabelDisplay", "focusColor", "invalid"},
    {"cFader", "focusColor", "invalid"},
    {"cGraphEdit", "lineColor", "16 20 30 150"},
    {"cCommonLFO", "lineColor", "16 20 30 150"},
    {"cRadioButton", "geometry", "212 4 28 22"},
    {"cEnvelopeEdit", "lineColor", "16 20 30 150"},
    {"cFilterEdit", "lineColor", "16 20 30 150"},
    {"cScaleGraph", "lineColor", "16 20 30 150"},
};

TEST(DesignerFormTest, EveryPropertyTheFormSetsReadsBack) {
    testApplication();
    CBgFrame form;
    Ui::ControlsForm ui;
    ui.setupUi(&form);
    const std::vector<FormProperty> written = readForm(QStringLiteral(KRQX_CONTROLS_FORM));
    ASSERT_FALSE(written.empty());
    for (const FormProperty& p : written) {
        QObject* control = p.control == form.objectName() ? static_cast<QObject*>(&form)
                                                          : form.findChild<QObject*>(p.control);
        ASSERT_NE(control, nullptr) << p.control.toStdString();
        const QMetaObject* meta = control->metaObject();
        const int index = meta->indexOfProperty(p.name.toLatin1());
        ASSERT_GE(index, 0) << p.control.toStdString() << "." << p.name.toStdString();
        const QMetaProperty property = meta->property(index);
        QString expected = expectedText(p, property);
        // A control bound to a list of parameters reads back the first of them, the proxy's
        // own address.
        if (p.name == QLatin1String("namedAddress"))
            expected = expected.section(QLatin1Char(';'), 0, 0);
        for (const ReadException& exception : kReadExceptions)
            if (p.control == QLatin1String(exception.control) &&
                p.name == QLatin1String(exception.property))
                expected = QLatin1String(exception.reads);
        EXPECT_EQ(readText(property.read(control), property).toStdString(), expected.toStdString())
            << p.control.toStdString() << "." << p.name.toStdString();
    }
}

} // namespace
