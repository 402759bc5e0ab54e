#pragma once

#include "console/ports/CPortData.h"

#include <QHash>
#include <QRegularExpression>

class CPortNameHost;

// How one family of MIDI drivers or hosts names the instrument's ports. A strategy speaks only
// for names that its patterns match: it pairs the USB ports of each instrument into one entry
// and orders ports and entries of its naming, answering 0 for every other name.
class CPortNameStrategy {
public:
    virtual bool canMerge(const CPortNameHost& host, const CPortList& inputs,
                          const CPortList& outputs, const CPortList& hostOutputs) const = 0;
    virtual CMergedPortList mergePortList(const CPortNameHost& host, const CPortList& inputs,
                                          const CPortList& outputs,
                                          const CPortList& hostOutputs) const = 0;
    virtual int compareInputPort(const CPortData& left, const CPortData& right) const = 0;
    virtual int compareOutputPort(const CPortData& left, const CPortData& right) const = 0;
    virtual int compareMergedPort(const CMergedPortData& left,
                                  const CMergedPortData& right) const = 0;

    // For each port of list whose name namePattern matches: its pair key (the name without
    // every match of keyPattern) and its position, a later port of the same key replacing an
    // earlier one. The device name (the key without suffixPattern) joins deviceNames once.
    static QHash<QString, int> getPortNameMap(const CPortList& list,
                                              const QRegularExpression& namePattern,
                                              const QRegularExpression& suffixPattern,
                                              QStringList* deviceNames,
                                              const QRegularExpression& keyPattern);

protected:
    ~CPortNameStrategy() = default;
};

// A naming told by its regular expressions. The USB namings pair ports and order ports of one
// device number by name; the network namings (no paired-entry pattern) neither pair nor compare
// names.
class CPortNameStrategyPatterns : public CPortNameStrategy {
public:
    struct Patterns {
        const char* inputName;  // a port name of the naming, inputs
        const char* outputName; // outputs
        const char* shortName;  // removed to form the pair key; null: no pairing
        const char* portNumber; // the port suffix
        const char* deviceNumber;
        const char* mergedName; // a paired entry's name; null: no pairing
        const char* mergedDeviceNumber;
        const char* port1Suffix;
        const char* port4Suffix;
    };
    explicit CPortNameStrategyPatterns(const Patterns& patterns);

    bool canMerge(const CPortNameHost& host, const CPortList& inputs, const CPortList& outputs,
                  const CPortList& hostOutputs) const override;
    CMergedPortList mergePortList(const CPortNameHost& host, const CPortList& inputs,
                                  const CPortList& outputs,
                                  const CPortList& hostOutputs) const override;
    int compareInputPort(const CPortData& left, const CPortData& right) const override;
    int compareOutputPort(const CPortData& left, const CPortData& right) const override;
    int compareMergedPort(const CMergedPortData& left, const CMergedPortData& right) const override;

    // The device number found in a name; 1 when the pattern is not found.
    static int deviceNumber(const QRegularExpression& pattern, const QString& name);

private:
    bool pairs() const { return !mergedName.pattern().isEmpty(); }
    int compareNames(const QRegularExpression& name, const QRegularExpression& number,
                     const QString& left, const QString& right, bool byText) const;

    QRegularExpression inputName, outputName, shortName, portNumber, deviceNumberPattern,
        mergedName, mergedDeviceNumber;
    QString port1Suffix, port4Suffix;
};

// The strategies, in the order the manager asks them; the Linux naming's own, asked after the
// USB ones, is s_portNameStrategyLinux (CPortNameStrategyLinux.h).
extern const CPortNameStrategyPatterns s_portNameStrategyMac;
extern const CPortNameStrategyPatterns s_portNameStrategyMacTarsel;
extern const CPortNameStrategyPatterns s_portNameStrategyWDM;
extern const CPortNameStrategyPatterns s_portNameStrategyWinLegacy;
extern const CPortNameStrategyPatterns s_portNameStrategyHBUS;
extern const CPortNameStrategyPatterns s_portNameStrategyFW;
