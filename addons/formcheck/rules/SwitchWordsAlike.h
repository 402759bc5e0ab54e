#pragma once

#include "addons/formcheck/FormCheck.h"

#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

class QWidget;

// One setting's positions read alike wherever they stand: a switch that stands for one value of
// its parameter carries the same word on every form that shows it. The output switches of an
// element read "A B TH" on one page; "A B T" on another names the same thru output two ways. The
// rules of the form check judge one form at a time, so this one gathers the words of every form
// a walk shows and judges them at its end.
namespace form_check {

// The word a switch of a form gives the value it stands for.
struct SwitchWord {
    QString key;   // its parameters without channel codes, as the controls' keys
    int value;     // the value it writes when chosen
    QString word;  // its mark: the caption that names it and none of its setting's others
    QString form;  // the form's name
    QString owner; // the switch's object path
};

// The marked switches of the form: each button that stands for one value of its parameter (a
// radio button of a group) with a mark of its own, a caption that names it and no other switch
// of its setting, or else the words on its face.
std::vector<SwitchWord> switchWordsOf(const FormScan& scan, QWidget* form, const FormRules& rules);

class SwitchWordsAcrossForms {
public:
    // Adds the marked switches of one form.
    void add(const std::vector<SwitchWord>& words);
    void add(const FormScan& scan, QWidget* form, const FormRules& rules);

    // One line for each value of a parameter whose switches carry more than one word, naming
    // where each word stands first; empty when every setting reads alike.
    QStringList findings() const;

private:
    // For each parameter and value, the first switch seen with each word.
    std::map<std::pair<QString, int>, std::map<QString, SwitchWord>> seen;
};

} // namespace form_check
