#include "console/ports/CPortNameStrategyLinux.h"

#include "console/ports/CPortNameHost.h"
#include "console/ports/LinuxPortName.h"

#include <QRegularExpression>

#include <optional>

namespace {

// A device entry of this naming ("KORAL-R QX", "KORAL-R QX [24]"); an incomplete one ("! ...")
// is not, so it follows the complete ones.
const QRegularExpression kDeviceEntry(QStringLiteral("^KORAL-R QX(?: (.+))?$"));

bool anyRecognised(const CPortList& list) {
    for (const CPortData& port : list)
        if (LinuxPortName::parse(port.name))
            return true;
    return false;
}

int comparePorts(const QString& left, const QString& right) {
    const std::optional<LinuxPortName> l = LinuxPortName::parse(left);
    const std::optional<LinuxPortName> r = LinuxPortName::parse(right);
    if (!l)
        return r ? 1 : 0;
    if (!r)
        return -1;
    const int difference = l->placeNumber() - r->placeNumber();
    return difference != 0 ? difference : QString::compare(left, right, Qt::CaseSensitive);
}

// One instrument's ports found so far, by their positions in the lists.
struct Device {
    QString owner;
    QString name;
    int input4 = -1;
    int output1 = -1;
    int output4 = -1;
    int hostOutput1 = -1;
};

class Strategy final : public CPortNameStrategy {
public:
    bool canMerge(const CPortNameHost& host, const CPortList& inputs, const CPortList& outputs,
                  const CPortList& hostOutputs) const override {
        return anyRecognised(inputs) || anyRecognised(outputs) ||
               (host.hostType() == VSTHostType::kHostTypeDAW && anyRecognised(hostOutputs));
    }

    CMergedPortList mergePortList(const CPortNameHost& host, const CPortList& inputs,
                                  const CPortList& outputs,
                                  const CPortList& hostOutputs) const override {
        // Devices in the order their first port appears: among the inputs, the outputs, then the
        // host's outputs. A later port of the same device and number replaces an earlier one.
        QList<Device> devices;
        auto deviceOf = [&devices](const LinuxPortName& port) -> Device& {
            for (Device& device : devices)
                if (device.owner == port.owner)
                    return device;
            devices.append({port.owner, port.deviceName()});
            return devices.last();
        };
        auto collect = [&](const CPortList& list, int Device::*port1, int Device::*port4) {
            for (int i = 0; i < list.size(); ++i) {
                const std::optional<LinuxPortName> port = LinuxPortName::parse(list.at(i).name);
                if (!port)
                    continue;
                Device& device = deviceOf(*port);
                if (port1 && port->port == 1)
                    device.*port1 = i;
                if (port4 && port->port == 4)
                    device.*port4 = i;
            }
        };
        collect(inputs, nullptr, &Device::input4);
        collect(outputs, &Device::output1, &Device::output4);
        collect(hostOutputs, &Device::hostOutput1, nullptr);

        // The standalone host sends to the instrument's port 1 itself; inside a DAW the host does.
        const bool standalone = host.hostType() == VSTHostType::kHostTypeStandalone;
        CMergedPortList merged;
        for (const Device& device : devices) {
            CMergedPortData entry;
            entry.inputPort4 = device.input4;
            entry.outputPort1 = standalone ? device.output1 : device.hostOutput1;
            entry.outputPort4 = device.output4;
            const bool complete =
                entry.inputPort4 >= 0 && entry.outputPort1 >= 0 && entry.outputPort4 >= 0;
            entry.name = complete ? device.name : QStringLiteral("! ") + device.name;
            merged.append(entry);
        }
        return merged;
    }

    int compareInputPort(const CPortData& left, const CPortData& right) const override {
        return comparePorts(left.name, right.name);
    }

    int compareOutputPort(const CPortData& left, const CPortData& right) const override {
        return comparePorts(left.name, right.name);
    }

    int compareMergedPort(const CMergedPortData& left,
                          const CMergedPortData& right) const override {
        const auto l = kDeviceEntry.match(left.name);
        const auto r = kDeviceEntry.match(right.name);
        if (!l.hasMatch())
            return r.hasMatch() ? 1 : 0;
        if (!r.hasMatch())
            return -1;
        const auto number = [](const QRegularExpressionMatch& m) {
            return LinuxPortName{{}, m.captured(1), LinuxPortName::Direction::Unnamed, 0}
                .placeNumber();
        };
        return number(l) - number(r);
    }
};

const Strategy strategy;

} // namespace

const CPortNameStrategy& s_portNameStrategyLinux = strategy;
