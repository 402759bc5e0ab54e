#pragma once

#include <QString>

// The address lists the editors bind the equaliser curves to: the master equaliser (four parts
// per band, the two bands without a shape with an empty part), a part's three bands (the mid Q
// first) and an element's two bands (their shared Q first).
namespace eq_addresses {

inline const QString kMaster =
    QStringLiteral("00kMultiMasterEqParam8/kEqGain1;00kMultiMasterEqParam8/kEqFrequency1;"
                   "00kMultiMasterEqParam8/kEqQ1;00kMultiMasterEqParam8/kEqShape1;"
                   "00kMultiMasterEqParam8/kEqGain2;00kMultiMasterEqParam8/kEqFrequency2;"
                   "00kMultiMasterEqParam8/kEqQ2;00kMultiMasterEqParam8/kEqShape2;"
                   "00kMultiMasterEqParam8/kEqGain3;00kMultiMasterEqParam8/kEqFrequency3;"
                   "00kMultiMasterEqParam8/kEqQ3;;"
                   "00kMultiMasterEqParam8/kEqGain4;00kMultiMasterEqParam8/kEqFrequency4;"
                   "00kMultiMasterEqParam8/kEqQ4;;"
                   "00kMultiMasterEqParam8/kEqGain5;00kMultiMasterEqParam8/kEqFrequency5;"
                   "00kMultiMasterEqParam8/kEqQ5;00kMultiMasterEqParam8/kEqShape5");
inline const QString kThreeBand =
    QStringLiteral("FEkMultiPartEqParam8/kEqMidResonance;FEkMultiPartEqParam8/kEqLowFrequency;"
                   "FEkMultiPartEqParam8/kEqLowGain;FEkMultiPartEqParam8/kEqMidFrequency;"
                   "FEkMultiPartEqParam8/kEqMidGain;FEkMultiPartEqParam8/kEqHighFrequency;"
                   "FEkMultiPartEqParam8/kEqHighGain");
inline const QString kTwoBand =
    QStringLiteral("FCkVoiceElementParam8/kEqResonance;FCkVoiceElementParam8/kEq1Frequency;"
                   "FCkVoiceElementParam8/kEq1Gain;FCkVoiceElementParam8/kEq2Frequency;"
                   "FCkVoiceElementParam8/kEq2Gain");

// The LFO times of a part (delay, fade-in, hold, fade-out) and of an element.
inline const QString kPartLfoTimes =
    QStringLiteral("FEkVoiceCommonParam8/kLfoDelayTime;FEkVoiceCommonParam8/kLfoFadeInTime;"
                   "FEkVoiceCommonParam8/kLfoHoldTime;FEkVoiceCommonParam8/kLfoFadeOutTime");
inline const QString kElementLfoTimes =
    QStringLiteral("FCkVoiceElementParam8/kLfoKeyOnDelayTime;FCkVoiceElementParam8/kLfoFadeInTime");

} // namespace eq_addresses
