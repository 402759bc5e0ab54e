/*
 * Runs the rules of kFormRules over a scan of a form and gives back their findings as lines of
 * text. A whole check scans the form, prints what the environment variables ask for, reports what
 * the scan could not read and then runs the rules in the table's order. The rules of one call
 * share one RuleContext, which gathers their findings; the next call starts with a new one.
 */
#include "addons/formcheck/FormCheck.h"

#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QWidget>

#include <cstdio>

namespace form_check {

namespace {

// With FORM_CHECK_DEBUG set, what the scan read; with FORM_CHECK_PROPOSE set, the control
// nearest to each caption row, by the row's line: where a row names none yet, what it would.
void print(const FormScan& scan, QWidget* form, const FormRules& rules) {
    if (qEnvironmentVariableIsSet("FORM_CHECK_DEBUG")) {
        for (const FormText& t : scan.texts)
            qWarning("%s text %s (%d,%d %dx%d) L%d %s%s [%s]", qPrintable(rules.form),
                     qPrintable(t.owner), t.rect.x(), t.rect.y(), t.rect.width(), t.rect.height(),
                     t.line,
                     t.background ? "caption "
                     : t.caption  ? "label "
                                  : "value ",
                     qPrintable(t.text), qPrintable(t.names.join(QLatin1Char('|'))));
        for (const FormControl& c : scan.controls)
            qWarning("%s control %s (%d,%d %dx%d) %s %s %s %d %d", qPrintable(rules.form),
                     qPrintable(c.owner), c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height(),
                     qPrintable(c.key), qPrintable(c.name), qPrintable(c.background),
                     c.backgroundOrigin.x(), c.backgroundOrigin.y());
        for (QObject* object : formObjects(form)) {
            const QRect r = formRect(object, form);
            qWarning("%s object %s (%d,%d %dx%d) %s", qPrintable(rules.form),
                     qPrintable(path(object, form)), r.x(), r.y(), r.width(), r.height(),
                     object->metaObject()->className());
        }
        for (const FormBackground& b : scan.backgrounds)
            qWarning("%s background %s (%d,%d %dx%d)", qPrintable(rules.form), qPrintable(b.image),
                     b.rect.x(), b.rect.y(), b.rect.width(), b.rect.height());
    }
    if (qEnvironmentVariableIsSet("FORM_CHECK_PROPOSE"))
        for (const FormText& t : scan.texts) {
            if (t.line == 0)
                continue;
            const FormControl* nearest = nullptr;
            int best = kFar;
            for (const FormControl& c : scan.controls) {
                const int gap = gapBetween(t.rect, c.rect);
                // The reach is eight times the rule's distance, so a caption set too far off still
                // gets a proposal: with captionDistance 10 a control 80 pixels away counts and one
                // 81 away does not. Of two equally near controls the first in the scan stays.
                if (gap <= 8 * rules.captionDistance && gap < best) {
                    best = gap;
                    nearest = &c;
                }
            }
            QString name = nearest ? nearest->name : QString();
            // With no control in reach, a named object that is not a mere container may stand in,
            // but only within the plain distance. The star tells its name from a control's. A near
            // control without a name does not come here: its field stays empty.
            if (!nearest) {
                int closest = kFar;
                for (QObject* object : formObjects(form)) {
                    if (object == form || object == t.source || isContainer(object) ||
                        object->objectName().isEmpty())
                        continue;
                    const int gap = gapBetween(t.rect, formRect(object, form));
                    if (gap <= rules.captionDistance && gap < closest) {
                        closest = gap;
                        name = QLatin1Char('*') + object->objectName();
                    }
                }
            }
            std::printf("propose %d\t%s\t%s\t%s\n", t.line, qPrintable(rules.form),
                        qPrintable(name), qPrintable(t.text));
        }
}

} // namespace

QStringList checkScan(const FormScan& scan, QWidget* form, const FormRules& rules) {
    print(scan, form, rules);
    RuleContext context(scan, form, rules);
    for (const QString& f : scan.findings)
        context.report(f);
    for (const FormRule& rule : kFormRules)
        rule.run(context);
    return context.findings;
}

QStringList checkRule(const char* key, const FormScan& scan, QWidget* form,
                      const FormRules& rules) {
    // Unlike checkScan, this leaves out the scan's own findings and the debug prints. A key that
    // matches no rule runs nothing.
    RuleContext context(scan, form, rules);
    for (const FormRule& rule : kFormRules)
        if (qstrcmp(rule.key, key) == 0)
            rule.run(context);
    return context.findings;
}

QStringList checkForm(QWidget* form, const FormRules& rules) {
    return checkScan(scanForm(form), form, rules);
}

} // namespace form_check
