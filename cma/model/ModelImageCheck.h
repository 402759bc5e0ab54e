#pragma once

namespace ModelSrv_vst_rack_qx {
class ModelPart;
}

namespace CMA_vst_rack_qx {

// Whether a memory image holds only values its part keeps as they are: each parameter of a
// block within what the block's parameter spec takes for it (ranges and listed values, for the
// types and selections the image itself holds), each limited value between its limits and each
// text printable ASCII up to its end. The image is copied into scratch, a part of the same shape
// that nothing else reads or writes (a part of a temporary model), whose specs then read the
// image's own values as they read their stored ones: no correction runs, no rule of the part
// answers and nothing is announced. False, with scratch unchanged, for an image shorter than the
// part's. A text is kept when every character before its first NUL is printable ASCII.
bool holdsKeptValues(ModelSrv_vst_rack_qx::ModelPart& scratch, const unsigned char* image,
                     unsigned int size);
// The two steps of it, for a check that judges only some parts of an image: the image copied
// into scratch (false, nothing copied, when it is shorter than the part's), and whether the
// values a part holds are kept.
bool takeImage(ModelSrv_vst_rack_qx::ModelPart& scratch, const unsigned char* image,
               unsigned int size);
bool holdsKeptValues(ModelSrv_vst_rack_qx::ModelPart& part);
// Whether every text of a part is printable up to its end, as holdsKeptValues judges texts, and
// ends inside its field, as the editor keeps every text (a document holds no other).
bool holdsPrintableTexts(ModelSrv_vst_rack_qx::ModelPart& part);

} // namespace CMA_vst_rack_qx
