#include "addons/effects/toolkit/model/YPluginCore.h"

void YPluginCore::SetBypass(bool on) {
    if (on) {
        Suspend();
    } else {
        Resume();
    }
}

void YPluginCore::DoProcess(float**, float**, std::int64_t) {}

void YPluginCore::SetParameter(std::int64_t, float) {}

void YPluginCore::SetProgram(std::int64_t) {}

void YPluginCore::SetChannels(std::int64_t, std::int64_t) {}

void YPluginCore::SetSampleRate(double) {}

void YPluginCore::SetBlockSize(std::int64_t) {}

bool YPluginCore::GetDspCoef(std::int64_t, std::int64_t, double*) {
    return false;
}

bool YPluginCore::GetDspAddr(std::int64_t, std::int64_t, void**) {
    return false;
}
