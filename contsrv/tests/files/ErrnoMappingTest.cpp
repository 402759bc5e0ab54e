/*
 * Checks the translation of errno into result codes. The call reads the global errno, returns the
 * code listed for it or else the caller's default, and clears errno so that one failure cannot be
 * reported twice.
 */
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/File.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace ContSrv_vst_rack_qx;

namespace {

TEST(ErrnoMappingTest, EveryListedErrorHasItsResultAndErrnoIsCleared) {
    struct Case {
        int error;
        unsigned int result;
    };
    const Case cases[] = {
        {EPERM, 59},  {EACCES, 59}, {ENOENT, 55},       {EIO, 52},     {EBADF, 61},
        {EINVAL, 61}, {EEXIST, 58}, {ENOTEMPTY, 58},    {ENOTDIR, 56}, {EISDIR, 57},
        {ENOSPC, 53}, {EROFS, 54},  {ENAMETOOLONG, 60},
    };
    for (const Case& c : cases) {
        errno = c.error;
        EXPECT_EQ(resultFromErrno(ContSrvResult_RemoveFailed), c.result) << c.error;
        EXPECT_EQ(errno, 0);
    }
}

TEST(ErrnoMappingTest, UnlistedErrorsAndNoErrorGiveTheDefault) {
    for (int error : {0, EAGAIN, EXDEV, EMFILE}) {
        errno = error;
        EXPECT_EQ(resultFromErrno(ContSrvResult_StatFailed), ContSrvResult_StatFailed) << error;
        EXPECT_EQ(errno, 0);
    }
}

TEST(ErrnoMappingTest, FilesStoreTheMappedResult) {
    File file("/errno/none", OpenMode_Read);
    // Set after the constructor, since opening may change errno itself. The first call consumes
    // the error, so the second finds none and stores the default, 41.
    errno = EROFS;
    file.setErrorToResult(ContSrvResult_CannotOpen);
    EXPECT_EQ(file.getResult(), 54u);
    EXPECT_EQ(errno, 0);
    file.setErrorToResult(ContSrvResult_CannotOpen);
    EXPECT_EQ(file.getResult(), 41u);
}

} // namespace
