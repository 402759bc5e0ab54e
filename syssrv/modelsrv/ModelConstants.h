#pragma once

namespace ModelSrv_vst_rack_qx {

// No part; the id of a part that sits in no node; ends every child-id path.
inline constexpr unsigned int ModelPartId_Void = 0xFFFFFFFFu;
// No element index.
inline constexpr unsigned int ModelPartIndex_Void = 0xFFFFFFFFu;
// The element index that stands for the whole part (every element).
inline constexpr unsigned int ModelPartIndex_All = 0xFFFFFFFEu;
// An update that no subscriber caused; it goes to every subscriber.
inline constexpr unsigned int SubscriberId_Void = 0xFFFFFFFFu;
// The model server itself as a subscriber of one of its parts.
inline constexpr unsigned int SubscriberId_Server = 0xFFFFFFFEu;
// Text forms of a value: plain, or with its unit.
inline constexpr unsigned char StringFormat_Void = 0;
inline constexpr unsigned char StringFormat_WithUnit = 1;
// Usual depth of a tree; the room a child-id path starts with.
inline constexpr unsigned int standardMaxNodeDepth = 8;
// Written after every item of the text form.
inline constexpr const char* delmtr = " ";

// What getClass answers.
inline constexpr unsigned int ModelClass_Part = 0;
inline constexpr unsigned int ModelClass_Node = 1;
inline constexpr unsigned int ModelClass_Root = 2;

// Results of the model operations (the event layer's numbering).
inline constexpr unsigned int ModelResult_Success = 1;
// Unknown model event, a subscriber without a known port, a text tag other than 0, 1 or 2.
inline constexpr unsigned int ModelResult_Unknown = 2;
// Not offered by this kind of part, subscriber list problems, no value image, sending off.
inline constexpr unsigned int ModelResult_NotSupported = 15;
// No root, a local failure, a part missing from its node, children left undecoded, or an
// incoming field that runs past the end of its payload.
inline constexpr unsigned int ModelResult_Failure = 22;
// An incoming image names a child id or name that the node does not have.
inline constexpr unsigned int ModelResult_NoChild = 23;
// A value the leaf refuses: beyond its limit, or a text that does not read as a value.
inline constexpr unsigned int ModelResult_Refused = 24;

} // namespace ModelSrv_vst_rack_qx
