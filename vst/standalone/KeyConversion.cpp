#include "vst/standalone/KeyConversion.h"

#include <QHash>
#include <QKeyEvent>

#include <array>

namespace VSTW {

namespace {

struct KeyRow {
    int qtKey;
    char character;
};

// Virtual keys 1 to 71, in order: the same rows the bridge turns back into Qt keys.
constexpr std::array<KeyRow, 71> kKeyRows{{
    {Qt::Key_Backspace, 0},  {Qt::Key_Tab, 0},        {Qt::Key_Clear, 0},   {Qt::Key_Return, 0},
    {Qt::Key_Pause, 0},      {Qt::Key_Escape, 0},     {Qt::Key_Space, 0},   {Qt::Key_unknown, 0},
    {Qt::Key_End, 0},        {Qt::Key_Home, 0},       {Qt::Key_Left, 0},    {Qt::Key_Up, 0},
    {Qt::Key_Right, 0},      {Qt::Key_Down, 0},       {Qt::Key_PageUp, 0},  {Qt::Key_PageDown, 0},
    {Qt::Key_Select, 0},     {Qt::Key_Printer, 0},    {Qt::Key_Enter, 0},   {Qt::Key_Print, 0},
    {Qt::Key_Insert, 0},     {Qt::Key_Delete, 0},     {Qt::Key_Help, 0},    {Qt::Key_0, '0'},
    {Qt::Key_1, '1'},        {Qt::Key_2, '2'},        {Qt::Key_3, '3'},     {Qt::Key_4, '4'},
    {Qt::Key_5, '5'},        {Qt::Key_6, '6'},        {Qt::Key_7, '7'},     {Qt::Key_8, '8'},
    {Qt::Key_9, '9'},        {Qt::Key_Asterisk, '*'}, {Qt::Key_Plus, '+'},  {Qt::Key_Comma, ','},
    {Qt::Key_Minus, '-'},    {Qt::Key_Period, '.'},   {Qt::Key_Slash, '/'}, {Qt::Key_F1, 0},
    {Qt::Key_F2, 0},         {Qt::Key_F3, 0},         {Qt::Key_F4, 0},      {Qt::Key_F5, 0},
    {Qt::Key_F6, 0},         {Qt::Key_F7, 0},         {Qt::Key_F8, 0},      {Qt::Key_F9, 0},
    {Qt::Key_F10, 0},        {Qt::Key_F11, 0},        {Qt::Key_F12, 0},     {Qt::Key_NumLock, 0},
    {Qt::Key_ScrollLock, 0}, {Qt::Key_Shift, 0},      {Qt::Key_Control, 0}, {Qt::Key_Alt, 0},
    {Qt::Key_Equal, 0},      {Qt::Key_unknown, 0},    {Qt::Key_unknown, 0}, {Qt::Key_unknown, 0},
    {Qt::Key_unknown, 0},    {Qt::Key_unknown, 0},    {Qt::Key_unknown, 0}, {Qt::Key_unknown, 0},
    {Qt::Key_F13, 0},        {Qt::Key_F14, 0},        {Qt::Key_F15, 0},     {Qt::Key_F16, 0},
    {Qt::Key_F17, 0},        {Qt::Key_F18, 0},        {Qt::Key_F19, 0},
}};

// Virtual keys from 128 on stand for ASCII characters: key + 80 (128 is '0').
constexpr int kCharacterKeyOffset = 80;
constexpr Steinberg::int16 kSpaceKey = 7;

const QHash<int, VirtualKeyCharacterPair>& keyMap() {
    static const QHash<int, VirtualKeyCharacterPair> map = [] {
        QHash<int, VirtualKeyCharacterPair> rows;
        for (std::size_t i = 0; i < kKeyRows.size(); ++i)
            rows.insert(kKeyRows[i].qtKey, {static_cast<Steinberg::int16>(i + 1),
                                            static_cast<Steinberg::char16>(kKeyRows[i].character)});
        return rows;
    }();
    return map;
}

} // namespace

VirtualKeyCharacterPair convertQtKey(int qtKey) {
    const auto& map = keyMap();
    if (const auto row = map.constFind(qtKey); row != map.constEnd())
        return *row;
    VirtualKeyCharacterPair pair;
    pair.character = static_cast<Steinberg::char16>(qtKey & 0xFFFF);
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        pair.virtualKey = static_cast<Steinberg::int16>(qtKey + kCharacterKeyOffset);
    else if (qtKey == Qt::Key_Space)
        pair.virtualKey = kSpaceKey;
    return pair;
}

Steinberg::int16 convertModifiers(Qt::KeyboardModifiers modifiers) {
    Steinberg::int16 bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= 1;
    if (modifiers & Qt::AltModifier)
        bits |= 2;
    if (modifiers & Qt::ControlModifier)
        bits |= 4;
    if (modifiers & Qt::MetaModifier)
        bits |= 8;
    return bits;
}

bool convertQtKeyEventToVSTKeyEvent(const QKeyEvent* event, Steinberg::char16* character,
                                    Steinberg::int16* virtualKey, Steinberg::int16* modifiers) {
    if (!event || !character || !virtualKey || !modifiers)
        return false;
    const VirtualKeyCharacterPair pair = convertQtKey(event->key());
    *character = pair.character;
    *virtualKey = pair.virtualKey;
    *modifiers = convertModifiers(event->modifiers());
    return true;
}

float wheelDistance(int delta, bool trackpad) {
    constexpr int kTrackpadStep = 2;
    constexpr int kWheelNotch = 120;
    return static_cast<float>(delta / (trackpad ? kTrackpadStep : kWheelNotch));
}

} // namespace VSTW
