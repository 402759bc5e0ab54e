#pragma once

#include "transport/IMIDIPortAccessor.h"

#include <QString>

// A port accessor that gives each port of the MIDI system a stable identity: ports keep the
// identities stored in the user's settings of organisation and application as long as their
// number and name stay the same (a system-wide file under /etc is not writable by the user who runs
// the editor, so identities kept there would be new on every start); others get new random
// identities, which Release appends to the settings. The maps are built once, by init; ports that
// appear later are seen by a new accessor. Not reference counted: Release persists and deletes it.
class UniIMIDIPortAccessor : public IMIDIPortAccessor_vst_rack_qx {
public:
    UniIMIDIPortAccessor(const QString& organisation, const QString& application);
    ~UniIMIDIPortAccessor() override;

    void Release() override;
    QUuid portIdentity(const QString& name, bool output) const override;
    QString portName(const QUuid& identity) const override;
    int numberOfPlugs(bool output) const override;
    const TMIDIPortMap& plugs(bool output) const override;

    // The MIDI system's name of the port at the 0-based index; its number of ports.
    virtual QString identifierForIndex(int index, bool output) const = 0;
    virtual int getNumberOfPlugs(bool output) const = 0;

    // Builds both maps.
    void init();

private:
    void buildMap(bool output);
    void persist(bool output) const;

    TMIDIPortMap m_inputs;
    TMIDIPortMap m_outputs;
    QString m_organisation;
    QString m_application;
};
