#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/sliders/Q3RangeControl.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QStringList>

// The meta-object interface a class adds to its base, one line per entry, in the order the
// meta-object numbers them, so that a form's view of a control can be compared with the listing
// written for it line by line:
//   "class CDial : QAbstractSlider"
//   "cast CDial" / "cast TMemProxy" / "cast Q3RangeControl" (only when the cast answers the
//   object's own part of that name)
//   "signal valueChanged(int) value" / "slot public process(const quint8*,int,quint32)
//   ,operation,extra" (parameter names after the signature, comma-separated; "cloned" marks a
//   default-argument form) "property QPixmap combinedImage" (flags after it only where they differ
//   from the usual readable, writable, designable, scriptable, stored) "enum TickSetting NoMarks=0
//   Above=1 Left=1 Below=2 Right=2 Both=3"
inline QStringList metaObjectListing(QObject* object, TMemProxy_vst_rack_qx* proxy,
                                     Q3RangeControl* range, const QMetaObject* meta) {
    QStringList lines;
    lines << QStringLiteral("class %1 : %2")
                 .arg(QLatin1String(meta->className()),
                      QLatin1String(meta->superClass() ? meta->superClass()->className() : ""));
    if (object->qt_metacast(meta->className()) == static_cast<void*>(object))
        lines << QStringLiteral("cast %1").arg(QLatin1String(meta->className()));
    void* asProxy = object->qt_metacast("TMemProxy");
    if (asProxy != nullptr)
        lines << (asProxy == proxy ? QStringLiteral("cast TMemProxy")
                                   : QStringLiteral("cast TMemProxy to a foreign part"));
    void* asRange = object->qt_metacast("Q3RangeControl");
    if (asRange != nullptr)
        lines << (asRange == range ? QStringLiteral("cast Q3RangeControl")
                                   : QStringLiteral("cast Q3RangeControl to a foreign part"));
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        QString kind;
        switch (method.methodType()) {
        case QMetaMethod::Signal:
            kind = QStringLiteral("signal");
            break;
        case QMetaMethod::Slot:
            kind = QStringLiteral("slot");
            break;
        case QMetaMethod::Method:
            kind = QStringLiteral("method");
            break;
        case QMetaMethod::Constructor:
            kind = QStringLiteral("constructor");
            break;
        }
        if (method.methodType() != QMetaMethod::Signal) {
            switch (method.access()) {
            case QMetaMethod::Public:
                kind += QStringLiteral(" public");
                break;
            case QMetaMethod::Protected:
                kind += QStringLiteral(" protected");
                break;
            case QMetaMethod::Private:
                kind += QStringLiteral(" private");
                break;
            }
        }
        QString line = kind + QLatin1Char(' ') + QString::fromLatin1(method.methodSignature());
        QStringList names;
        bool named = false;
        for (const QByteArray& name : method.parameterNames()) {
            names << QString::fromLatin1(name);
            named = named || !name.isEmpty();
        }
        if (named)
            line += QLatin1Char(' ') + names.join(QLatin1Char(','));
        if (method.attributes() & QMetaMethod::Cloned)
            line += QStringLiteral(" cloned");
        lines << line;
    }
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        QString line = QStringLiteral("property %1 %2")
                           .arg(QLatin1String(property.typeName()), QLatin1String(property.name()));
        const std::pair<bool, const char*> unusual[] = {{!property.isReadable(), "unreadable"},
                                                        {!property.isWritable(), "unwritable"},
                                                        {!property.isDesignable(), "undesignable"},
                                                        {!property.isScriptable(), "unscriptable"},
                                                        {!property.isStored(), "unstored"},
                                                        {property.isResettable(), "resettable"},
                                                        {property.hasNotifySignal(), "notifying"},
                                                        {property.isConstant(), "constant"},
                                                        {property.isFinal(), "final"},
                                                        {property.isUser(), "user"}};
        for (const auto& [set, word] : unusual)
            if (set)
                line += QLatin1Char(' ') + QLatin1String(word);
        lines << line;
    }
    for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i) {
        const QMetaEnum enumeration = meta->enumerator(i);
        QString line = QStringLiteral("%1 %2").arg(enumeration.isFlag() ? QStringLiteral("flags")
                                                                        : QStringLiteral("enum"),
                                                   QLatin1String(enumeration.name()));
        for (int k = 0; k < enumeration.keyCount(); ++k)
            line += QStringLiteral(" %1=%2")
                        .arg(QLatin1String(enumeration.key(k)))
                        .arg(enumeration.value(k));
        lines << line;
    }
    return lines;
}
