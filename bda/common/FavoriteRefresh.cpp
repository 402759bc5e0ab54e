/*
 * Copies one fixed voice's favourite flag from the content service into the live additional model.
 * The service is asked first, and a failed query returns before the model is touched.
 */
#include "bda/common/FavoriteRefresh.h"

#include "bda/common/Diagnostics.h"

#include "cma/jobs/JobTools.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

namespace {
// Byte by byte this is 7F, 00, 00: the bank select MSB, LSB and program number set on the node
// below, so the two must change together.
constexpr unsigned int GmDrumVoice = 0x7F0000;
constexpr unsigned char GmDrumMsb = 0x7F;
} // namespace

BDAErr refreshFavoriteNode(CMA_vst_rack_qx::JobTools& tools, ContSrv_vst_rack_qx::Work* work,
                           const char* source) {
    ContSrv_vst_rack_qx::_ContentInfo info;
    const unsigned int result =
        work != nullptr
            ? work->getContentInformation(ContSrv_vst_rack_qx::ContType_Voice, GmDrumVoice, info)
            : ContSrv_vst_rack_qx::ContSrvResult_NothingDone;
    // NoContent is let through and the node is still refreshed, whereas a null work counts as
    // NothingDone and fails.
    if (result != ContSrv_vst_rack_qx::ContSrvResult_Success &&
        result != ContSrv_vst_rack_qx::ContSrvResult_NoContent) {
        dumpPosition(source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : contWork->getContentInformation() !");
        return BDAErrChecker::ERROR_ALL;
    }
    if (CMA_vst_rack_qx::AdditionalParameterModel* additional = tools.additionalModel()) {
        auto& favorite = additional->favorite.param8;
        // The flag is set last, so the voice's address is already in place when it is announced.
        favorite.set(GmDrumMsb, CMA_vst_rack_qx::ADD::Favorite_BankSelectMsb, false);
        favorite.set(0, CMA_vst_rack_qx::ADD::Favorite_BankSelectLsb, false);
        favorite.set(0, CMA_vst_rack_qx::ADD::Favorite_ProgramNumber, false);
        favorite.set(static_cast<unsigned char>(info.favoriteFlag),
                     CMA_vst_rack_qx::ADD::Favorite_FavoriteFlag, true);
    }
    return BDAErrChecker::SUCCESS;
}

} // namespace BDA_vst_rack_qx
