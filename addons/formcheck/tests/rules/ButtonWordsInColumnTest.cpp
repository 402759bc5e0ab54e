// The words of a column of like buttons stand at one place: beside a column of marks they start
// on one line; words alone on their faces may be centred. Words centred in the room beside
// their marks start at a different place in every button and are found.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QAbstractButton>
#include <QPainter>

namespace {

using namespace rule_test;

// A button drawn as the editor's pictures draw theirs: a dark face, a mark at its left edge if
// it has one, and its words from the x given.
class WordButton : public QAbstractButton {
public:
    WordButton(QWidget* parent, const QString& words, int wordsX, bool mark)
        : QAbstractButton(parent), x(wordsX), marked(mark) {
        setText(words);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(34, 34, 34));
        if (marked)
            p.fillRect(QRect(2, 2, 7, 7), QColor(0, 255, 255));
        QFont font = ProductFonts::pixelFont(ProductFonts::Font7Reg);
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    int x;
    bool marked;
};

class ButtonWordsInColumn : public RuleForm {
protected:
    // A column of buttons 48 by 11, two pixels apart, with the words at the places given.
    void column(const std::vector<std::pair<const char*, int>>& words, bool marks) {
        int y = 20;
        for (const auto& [w, x] : words) {
            auto* b = new WordButton(&form, QLatin1String(w), x, marks);
            b->setObjectName(QLatin1String(w));
            b->setGeometry(100, y, 48, 11);
            b->show();
            y += 13;
        }
    }
};

TEST_F(ButtonWordsInColumn, WordsBesideMarksStartOnOneLine) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> words;
        bool marks;
        bool found;
    } cases[] = {
        {"beside marks, from one line", {{"Tone", 11}, {"EQ", 11}, {"Assign", 11}}, true, false},
        {"beside marks, each centred in its room",
         {{"Tone", 19}, {"EQ", 24}, {"Assign", 15}},
         true,
         true},
        {"beside marks, one from a pixel further", {{"Tone", 11}, {"EQ", 13}}, true, true},
        {"alone, each centred", {{"Tone", 14}, {"EQ", 19}, {"Assign", 10}}, false, false},
        {"alone, at three places", {{"Tone", 4}, {"EQ", 19}, {"Assign", 12}}, false, true},
    };
    for (const Case& k : cases) {
        column(k.words, k.marks);
        const QStringList found = check("column");
        EXPECT_EQ(mentions(found, "the words of the column of buttons under"), k.found)
            << k.what << "\n"
            << text(found);
        qDeleteAll(form.findChildren<WordButton*>());
    }
}

} // namespace
