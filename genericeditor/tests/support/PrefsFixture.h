#pragma once

#include "genericeditor/tests/support/DeviceHost.h"
#include "genericeditor/tests/support/HostFixture.h"

#include <gtest/gtest.h>

namespace host_test {

using PrefsHost = DeviceHost;

} // namespace host_test
