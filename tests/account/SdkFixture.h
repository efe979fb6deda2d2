#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CallBack.h"
#include "core/MobileMessageTool.h"
#include "core/PlatDefine.h"
#include "support/ClientGame.h"

// The root object with the recording native layer and panel manager, for the bridge, SDK
// wrappers and reports: the test chooses the platform and the phone system before it makes
// the wrapper it tests (wrappers decide at creation whether they are on).
class SdkFixture : public ::testing::Test, public testsupport::ClientGame {
protected:
    SdkFixture();
    ~SdkFixture() override;

    void OnPhone(PlatDefine plat, MobileMessageTool::HostOs os = MobileMessageTool::HostOs::Android);
    // Every bus event of these ids, in order, as "id" or "id:text" (text arguments only).
    void Record(std::initializer_list<int> events);
    std::vector<std::string> RequestLines() const; // "name|text"
    nlohmann::json LastJson(const std::string& request) const;
    std::string LastText(const std::string& request) const; // keys in the order sent

    std::vector<std::string> events;

private:
    std::vector<std::pair<int, CallBackFunctionWithObject>> listeners_;
};
