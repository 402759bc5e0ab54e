#pragma once

#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CTextSlider.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <vector>

// One control of an element page's form as the form creates it.
struct FormRow {
    const char* name;
    const char* className;
    const char* parent;
    QRect geometry;
    const char* parameter; // of kVoiceElementParam8 (a graph: its first); empty: unbound
};

// Checks every control of the form built on frame against its row: class, parent, geometry and
// address, every entry of an address list an element address; then that each parent made its
// named children in the rows' order (a drawn label is a named object, not a widget).
inline void expectFormRows(QWidget* frame, std::span<const FormRow> rows) {
    std::vector<QObject*> parents;
    std::vector<std::vector<std::string>> order;
    for (const FormRow& row : rows) {
        SCOPED_TRACE(row.name);
        QObject* control = frame->findChild<QObject*>(QLatin1String(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        ASSERT_NE(control->parent(), nullptr);
        EXPECT_EQ(control->parent()->objectName(), QLatin1String(row.parent));
        if (auto* drawn = qobject_cast<CExpress*>(control))
            EXPECT_EQ(drawn->geometry(), row.geometry);
        else
            EXPECT_EQ(static_cast<QWidget*>(control)->geometry(), row.geometry);
        const QString address = control->property("namedAddress").toString();
        if (*row.parameter) {
            EXPECT_EQ(address.section(u';', 0, 0).toStdString(),
                      std::string("FCkVoiceElementParam8/") + row.parameter);
            for (const QString& entry : address.split(u';'))
                EXPECT_TRUE(entry.startsWith(QLatin1String("FCkVoiceElementParam8/")))
                    << entry.toStdString();
        } else {
            EXPECT_TRUE(address.isEmpty()) << address.toStdString();
        }
        std::size_t p = 0;
        while (p < parents.size() && parents[p] != control->parent())
            ++p;
        if (p == parents.size()) {
            parents.push_back(control->parent());
            order.emplace_back();
        }
        order[p].push_back(row.name);
    }
    for (std::size_t p = 0; p < parents.size(); ++p) {
        std::vector<std::string> made;
        for (QObject* child : parents[p]->children())
            if (!child->objectName().isEmpty() && made.size() < order[p].size())
                made.push_back(child->objectName().toStdString());
        EXPECT_EQ(made, order[p]) << "children of " << parents[p]->objectName().toStdString();
    }
}

// The form made no named control that its rows lack.
inline void expectOnlyTheseControls(QWidget* frame, std::span<const FormRow> rows) {
    std::set<std::string> named;
    for (QWidget* w : frame->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            named.insert(w->objectName().toStdString());
    std::set<std::string> listed;
    for (const FormRow& row : rows)
        listed.insert(row.name);
    EXPECT_EQ(named, listed);
}

// The parameters a graph's own notifiers follow, in list order.
inline QStringList notifiedParameters(QObject* graph) {
    QStringList names;
    for (CSimpleNotifier* n : graph->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly))
        names << n->namedAddress().section(u'/', 1);
    return names;
}

// Every value text of the form: a note entry takes note names, a pan text a number offset by
// 64, every other text shows and matches its value's display text ("%.0f" without one).
inline void expectValueTexts(QWidget* frame, std::initializer_list<const char*> noteEntries,
                             std::initializer_list<const char*> panTexts) {
    const auto listed = [](std::initializer_list<const char*> names, const QString& name) {
        return std::any_of(names.begin(), names.end(),
                           [&](const char* n) { return name == QLatin1String(n); });
    };
    for (CTextSlider* text : frame->findChildren<CTextSlider*>()) {
        SCOPED_TRACE(text->objectName().toStdString());
        EXPECT_TRUE(text->editable());
        EXPECT_EQ(text->foregroundColor(), QColor(204, 102, 0));
        if (listed(noteEntries, text->objectName())) {
            EXPECT_EQ(text->editType(), CTextSlider::editString);
            EXPECT_EQ(text->editStrRule(), QLatin1String("[A-G# \\-0-8]*"));
            EXPECT_EQ(text->evaluateRemove(), QLatin1String("[ ]"));
            EXPECT_EQ(text->caseSensitivity(), Qt::CaseInsensitive);
        } else {
            EXPECT_EQ(text->formatLabel(), QLatin1String("%.0f"));
        }
        const bool pan = listed(panTexts, text->objectName());
        EXPECT_EQ(text->useTableId(), !pan);
        EXPECT_EQ(text->rangeOffset(), pan ? -64 : 0);
    }
}
