#pragma once

#include "memapi/tests/support/TestMemAPI.h"
#include "memapi/tests/support/TestView.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <memory>

// A test memory API with one view bound to an address.
class ViewFixture : public ::testing::Test {
protected:
    ViewFixture(short element, short param, short channel)
        : view(std::make_unique<TestView>(api, element, param, channel)) {}
    void SetUp() override { api->initialize(); }
    void TearDown() override {
        view.reset();
        api->terminate();
        api->Release();
    }

    QApplication& application = testApplication(); // before any widget
    TestMemAPI* api = new TestMemAPI;
    std::unique_ptr<TestView> view;
};
