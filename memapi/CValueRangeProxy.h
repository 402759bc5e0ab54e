#pragma once

#include "memapi/CSimpleNotifier_vst_rack_qx.h"

// A notifier whose value stays inside a range: the parameter's own range (channel 0) read when
// it is bound, or one set by the owner, which then stays. Its step slots move the value by one
// within the range. While inactive it neither follows nor writes the memory API, but still
// stores and signals values set on it.
class CValueRangeProxy : public CSimpleNotifier {
    Q_OBJECT

public:
    explicit CValueRangeProxy(QObject* parent = nullptr, const char* name = nullptr);

    // Registers as the notifier does and, without a range of the owner, takes the parameter's.
    void connectMemAPI() override;
    // The value raised to the minimum, then lowered to the maximum.
    int clipWithinRange(int value) const override;
    bool inActiveMode() const override;

    int minimum() const { return low; }
    int maximum() const { return high; }

public slots:
    void enableActiveMode();
    void disableActiveMode();
    // One up while below the maximum; one down while above the minimum.
    void incValue();
    void decValue();
    // The range from l to r - 1.
    void setRange(int l, int r);

private:
    int low = 0;
    int high = 0;
    bool active = true;
    bool rangeSet = false;
};
