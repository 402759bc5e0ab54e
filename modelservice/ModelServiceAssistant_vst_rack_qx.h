#pragma once

#include "modelservice/ModelServiceAssistantUpdaters.h"
#include "modelservice/TMemLeaf.h"

#include <string>

class ModelServiceIMemAPI_vst_rack_qx;

// The one place that knows the kinds of model part behind the memory API's leaves: a part of
// many 8- or 16-bit values with or without a parameter specification, a part of one such value,
// a text part. It reads and writes values, ranges, list positions, names, paths and texts of a
// leaf, and subscribes a change updater to every registered part so that model changes reach
// the API's updateLeaf. Before every call into a specified part it makes the leaf's index the
// part's current parameter, which its range, initial value, list and names refer to. Values
// come in as unsigned 64-bit numbers and go out as signed ones, -1 meaning that the kind of part
// has no such value. The device memory API derives its own assistant, whose initialize
// registers the vocabulary. The API calls it under its mutex.
class ModelServiceAssistant_vst_rack_qx {
public:
    explicit ModelServiceAssistant_vst_rack_qx(ModelServiceIMemAPI_vst_rack_qx* api);
    // Deletes the updaters; the API has unsubscribed them before.
    virtual ~ModelServiceAssistant_vst_rack_qx();
    ModelServiceAssistant_vst_rack_qx(const ModelServiceAssistant_vst_rack_qx&) = delete;
    ModelServiceAssistant_vst_rack_qx& operator=(const ModelServiceAssistant_vst_rack_qx&) = delete;

    virtual void initialize() = 0;
    // Subscribes (or unsubscribes) the change updater of the part's kind; a null part or a
    // part of no known kind is ignored.
    virtual void addUpdater(void* part);
    virtual void deleteUpdater(void* part);

    // The specification's initial value of a specified part; 0 for other 8-bit parts.
    virtual long getDefault(const TMemLeaf& leaf);
    // The part's limits, else the width's (0, and 255 or 65535).
    virtual long getMinimum(const TMemLeaf& leaf);
    virtual long getMaximum(const TMemLeaf& leaf);
    virtual long getCurrent(const TMemLeaf& leaf);
    // Writes the value, limited to the width (a negative number becomes the width's maximum),
    // through the model part to its server; force is passed on.
    virtual void setCurrent(const TMemLeaf& leaf, unsigned long value, bool force);
    // The number of values in a specified part's list.
    virtual long getIndexCount(const TMemLeaf& leaf);
    // A specified part's list translations; every other part answers its argument.
    virtual long getValueFromIndex(const TMemLeaf& leaf, unsigned long position);
    virtual long getIndexFromValue(const TMemLeaf& leaf, unsigned long value);

    // The specification's name of a value within the parameter's range, or a text part's text.
    virtual bool getNameFromValue(const TMemLeaf& leaf, unsigned long value, std::string& text);
    virtual bool getNameFromIndex(const TMemLeaf& leaf, unsigned long position, std::string& text);
    // The name of the leaf's value in its part, or the part's own name; known tells whether
    // there is a part.
    virtual void getParamName(const TMemLeaf& leaf, std::string& text, bool* known);
    // The names of the nodes from the top of the tree down to the part (a part of many values
    // included, a part of one value not), joined by " - ".
    virtual void getParamPath(void* part, std::string& text);
    virtual bool isString(const TMemLeaf& leaf);
    virtual void getString(const TMemLeaf& leaf, std::string& text);
    // Writes at most the part's size less one characters, always terminated.
    virtual void setString(const TMemLeaf& leaf, std::string& text);
    virtual void getParamNodeName(void* part, std::string& text);

    // The memory API the assistant serves.
    ModelServiceIMemAPI_vst_rack_qx* memoryApi() const { return memApi; }

protected:
    ModelServiceIMemAPI_vst_rack_qx* memApi;

private:
    ModelServiceAssistantUpdaterLeafUINT8* leafUINT8;
    ModelServiceAssistantUpdaterLeavesUINT8* leavesUINT8;
    ModelServiceAssistantUpdaterLeafUINT16* leafUINT16;
    ModelServiceAssistantUpdaterLeavesUINT16* leavesUINT16;
    ModelServiceAssistantUpdaterLeafString* leafString;
};
