#pragma once

#include <QPoint>

// What the voice library's right-button menu asks its panel before it offers an entry; the
// voice library panel answers (CVoiceLibraryEventFilter disables nothing on another panel).
class VoiceLibraryMenuAnswers {
public:
    virtual bool canCopy() const = 0;
    virtual bool canPaste() const = 0;
    // Records the item under globalPos as the rename target; true when it may be renamed there.
    virtual bool canRename(const QPoint& globalPos) = 0;
    virtual bool canSaveVSTPreset() const = 0;

protected:
    ~VoiceLibraryMenuAnswers() = default;
};
