#pragma once

// A small form for the rules' tests: a real top-level widget with the editor's fonts, the widgets
// the editor's forms are made of, and the caption rows of a background built by hand (the rows of
// a fixture, not of the editor's table).
#include "addons/formcheck/FormCheck.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace rule_test {

using form_check::Allowance;
using form_check::FormBackground;
using form_check::FormControl;
using form_check::FormScan;
using form_check::FormText;
using Outline = Artwork::PanelOutline;

struct Application {
    Application() { testApplication(); }
};

class RuleForm : public ::testing::Test, private Application {
protected:
    static constexpr int kDistance = 10;

    RuleForm() {
        EXPECT_TRUE(ProductFonts::registerProductFonts());
        form.resize(300, 200);
        form.setFont(ProductFonts::pixelFont(ProductFonts::Font8));
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // A value text bound to a parameter.
    CTextSlider* value(const QRect& at, const char* address = "00kSystemParam8/kMasterVolume",
                       const char* name = "value") {
        auto* text = new CTextSlider(&form);
        text->setObjectName(QLatin1String(name));
        text->setGeometry(at);
        text->setNamedAddress(QLatin1String(address));
        text->show();
        return text;
    }
    CExpress* label(const QRect& at, const QString& text) {
        auto* l = new CExpress(&form);
        l->setObjectName(QStringLiteral("label"));
        l->setGeometry(at);
        l->setForegroundColor(Qt::white);
        l->setText(text);
        return l;
    }
    CVPopup* popup(const QRect& at, const char* name = "field") {
        auto* p = new CVPopup(&form);
        p->setObjectName(QLatin1String(name));
        p->setGeometry(at);
        p->setSelectRect(QRect(QPoint(), at.size()));
        p->setBackgroundColor(Qt::black);
        p->show();
        return p;
    }
    // The picture saved into the folder under the name given, and shown as the form's ground;
    // the file's path.
    QString showAsGround(const QImage& picture, const QTemporaryDir& folder, const char* name) {
        const QString file = folder.filePath(QLatin1String(name));
        EXPECT_TRUE(picture.save(file));
        QPalette palette = form.palette();
        palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(picture)));
        form.setPalette(palette);
        form.setAutoFillBackground(true);
        return file;
    }
    // A scan whose background pictures a graph at (50,20) 200x60 with dotted grid lines at the
    // x given (or, with rows, the y), its picture saved into dir.
    FormScan dottedGraph(const QTemporaryDir& folder, std::initializer_list<int> lines,
                         bool rows = false) {
        QImage picture(form.size(), QImage::Format_ARGB32);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        painter.fillRect(QRect(50, 20, 200, 60), QColor(20, 20, 20));
        for (int line : lines)
            for (int along = rows ? 50 : 20; along < (rows ? 250 : 80); along += 3)
                painter.fillRect(rows ? QRect(along, line, 1, 1) : QRect(line, along, 1, 1),
                                 QColor(60, 60, 60));
        painter.end();
        const QString file = folder.filePath(QStringLiteral("graph.png"));
        EXPECT_TRUE(picture.save(file));
        FormScan scan;
        scan.backgrounds = {background({{Outline::Graph, {50, 20, 200, 60}, {49, 19, 202, 62}}})};
        scan.backgrounds[0].image = file;
        return scan;
    }
    // A caption row of a background the form shows, naming its controls (none for a heading);
    // left-aligned rows may use the form's whole width until the check narrows them.
    FormText row(const QString& words, const QRect& at, const QStringList& names,
                 bool left = false) {
        FormText t{words,
                   at,
                   left ? QRect(QPoint(), form.size()) : at,
                   QStringLiteral("rows"),
                   &form,
                   true,
                   true,
                   names.isEmpty(),
                   names};
        t.line = 1;
        t.left = left;
        t.font = ProductFonts::pixelFont(ProductFonts::Font7Reg);
        return t;
    }
    // A control of the scan: the widget at its place, known by its object name.
    static FormControl control(QWidget* widget, const QString& key) {
        return {widget, widget, widget->geometry(), key, widget->objectName(), widget->objectName(),
                {},     {}};
    }
    // A scan of a level value with the caption row "Level" just above it, naming it.
    FormScan levelUnderItsCaption(CTextSlider** level = nullptr) {
        CTextSlider* made = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "level");
        if (level)
            *level = made;
        FormScan scan;
        scan.controls = {control(made, "level")};
        scan.texts = {row(QStringLiteral("Level"), {100, 90, 25, 7}, {QStringLiteral("level")})};
        return scan;
    }
    // The form's own background for a scan built by hand, with the boxes given.
    FormBackground background(std::vector<Outline> outlines) {
        return {QStringLiteral("panel"),
                QRect(QPoint(), form.size()),
                &form,
                &form,
                std::move(outlines),
                {}};
    }
    form_check::FormRules rules(std::span<const Allowance> allowances = {},
                                std::set<const Allowance*>* used = nullptr) const {
        return {QStringLiteral("test"), kDistance, allowances, used};
    }

    // Every rule on the form as it shows, or on a scan.
    QStringList checkAll(std::span<const Allowance> allowances = {}) {
        return form_check::checkForm(&form, rules(allowances));
    }
    QStringList checkAll(const FormScan& scan) {
        return form_check::checkScan(scan, &form, rules());
    }
    // One rule, by its key.
    QStringList check(const char* key, std::span<const Allowance> allowances = {}) {
        return form_check::checkRule(key, form_check::scanForm(&form), &form, rules(allowances));
    }
    QStringList check(const char* key, const FormScan& scan,
                      std::span<const Allowance> allowances = {}) {
        return form_check::checkRule(key, scan, &form, rules(allowances));
    }

    static std::string text(const QStringList& findings) {
        return findings.join(QLatin1Char('\n')).toStdString();
    }
    static bool mentions(const QStringList& findings, const char* words) {
        return !findings.filter(QLatin1String(words)).isEmpty();
    }

    QWidget form;
};

} // namespace rule_test
