#pragma once

// The operations every draw object has under its own element name. Element is the name (Anim),
// Record its record type. The records are info<Element>_ (normal look) and
// disableInfo<Element>_ (disabled look), named apart so that a control deriving from several
// draw objects keeps them apart.
#define HPX_DRAW_OBJECT_RECORDS(Element, Record)                                                   \
public:                                                                                            \
    virtual void Set##Element##DrawInfo(const Record& record) {                                    \
        info##Element##_ = record;                                                                 \
    }                                                                                              \
    virtual void SetDisable##Element##DrawInfo(const Record& record) {                             \
        disableInfo##Element##_ = record;                                                          \
    }                                                                                              \
    virtual void Get##Element##DrawInfo(Record& record) const {                                    \
        record = info##Element##_;                                                                 \
    }                                                                                              \
    virtual void GetDisable##Element##DrawInfo(Record& record) const {                             \
        record = disableInfo##Element##_;                                                          \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    Record info##Element##_{};                                                                     \
    Record disableInfo##Element##_{};                                                              \
                                                                                                   \
public:

// Hiding and showing the element again, keeping its description.
#define HPX_DRAW_OBJECT_ON_OFF(Element)                                                            \
    virtual void Draw##Element##Off() {                                                            \
        info##Element##_.kind = kDrawKind_Off;                                                     \
    }                                                                                              \
    virtual void Draw##Element##On() {                                                             \
        info##Element##_.kind = kDrawKind_On;                                                      \
    }                                                                                              \
    virtual void DisableDraw##Element##Off() {                                                     \
        disableInfo##Element##_.kind = kDrawKind_Off;                                              \
    }                                                                                              \
    virtual void DisableDraw##Element##On() {                                                      \
        disableInfo##Element##_.kind = kDrawKind_On;                                               \
    }
