#pragma once

#include "platform/vst3/base/FLock.h"
#include "platform/vst3/plugin/Parameter.h"
#include "vst/plugin/params/HostParameterTable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class VstIEditorConnect;

// One host parameter bound to an editor parameter: its range and value names as the bridge
// gave them at construction, and the editor's last known value, guarded by its own
// "ParameterFlag" lock (the editor's observers and the host's automation meet there). Texts
// are the instrument's value names; typed texts are read by the entry's parse function.
class EditorParameter : public Steinberg::Vst::Parameter {
public:
    struct Range {
        int min = 0;
        int max = 0;
        // The display text of values in min..max; values without one show as numbers.
        std::map<int, std::string> names;
    };

    // A range with more values than this gets no names: the bridge is not asked for each.
    static constexpr int kMaxNamedValues = 1 << 16;

    // Asks the bridge for the range, the value names, the step count where the entry takes it
    // from the bridge, and the current value.
    static std::unique_ptr<EditorParameter> make(VstIEditorConnect* bridge,
                                                 const HostParameterTable::Entry& entry);
    // bridge may be null: the parameter then keeps the value it is given.
    EditorParameter(VstIEditorConnect* bridge, const HostParameterTable::Entry& entry,
                    Steinberg::int32 stepCount, Range range);

    // Reads the editor's value from the bridge; it becomes the default and the current value.
    void updateParemeterInfo();
    double convertToVSTParameter(int editorValue) const;
    // Reads the editor's value from the bridge; it becomes the current value (the default
    // stays).
    void followEditor();

    // The value's name (with display by name), otherwise the normalized value as "%.4f".
    void toString(Steinberg::Vst::ParamValue normalized, Steinberg::String128 text) const override;
    // False without a parse function, for text that does not parse, or outside the range.
    bool fromString(const Steinberg::TChar* text,
                    Steinberg::Vst::ParamValue& normalized) const override;

    int getEditorParameter();
    void setEditorParameter(int value);
    // The editor reports a value: stored, and true (reach the host) only when it changed.
    bool editorValueChanged(int value);
    // The edit flag: a change is stored, but only a change to a value other than 0 reaches the
    // host (the host is told the editor changed something, never that it is clean again).
    bool editFlagChanged(int value);
    // A host value: the editor value it stands for, stored, when it differs from the stored
    // one; nothing when equal.
    std::optional<int> takeHostValue(double normalized);

    const HostParameterTable::Entry& entry() const { return entry_; }
    const Range& range() const { return range_; }

private:
    VstIEditorConnect* bridge_;
    const HostParameterTable::Entry& entry_;
    Range range_;
    Steinberg::FLock lock_{"ParameterFlag"};
    int editorValue_ = 0;
};
