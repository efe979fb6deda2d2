/*
 * Gives each test a 1080 by 1920 game with an empty request log, and turns what the tested code
 * does into plain text to compare. Bus events flow through the listeners that Record adds into
 * events, while bridge requests stay in the native layer until RequestLines, LastText or LastJson
 * reads them. OnPhone has to run before a wrapper is made.
 */
#include "SdkFixture.h"

#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/localStorage.h"

SdkFixture::SdkFixture() {
    runtime().input().SetScreenSize(1080, 1920);
    native().ClearRequests(); // the root object's start-up questions
}

SdkFixture::~SdkFixture() {
    // The listeners hold a pointer to this fixture and the fields reset below are static, so both
    // are undone here, before the base class takes the game down.
    for (auto& [id, cb] : listeners_) EventCenter::instance->RemoveListener(id, cb);
    MobileMessageTool::hostOs = MobileMessageTool::HostOs::None;
    MobileMessageTool::raisePayCover = {};
    MobileMessageTool::onAdvertisingId = {};
    MobileMessageTool::packageUrl = {};
}

void SdkFixture::OnPhone(PlatDefine plat, MobileMessageTool::HostOs os) {
    game().platId = plat;
    MobileMessageTool::hostOs = os;
}

void SdkFixture::Record(std::initializer_list<int> ids) {
    for (int id : ids) {
        auto cb = CallBackFunctionWithObject::Keyed(this, uintptr_t(id), [this, id](const EventParam& p) {
            std::string line = std::to_string(id);
            if (auto s = std::any_cast<std::string>(&p)) line += ":" + *s;
            events.push_back(line);
        });
        EventCenter::instance->AddListener(id, cb);
        listeners_.emplace_back(id, cb);
    }
}

std::vector<std::string> SdkFixture::RequestLines() const {
    std::vector<std::string> lines;
    for (const auto& r : const_cast<SdkFixture*>(this)->native().Requests()) lines.push_back(r.name + "|" + r.text);
    return lines;
}

std::string SdkFixture::LastText(const std::string& request) const {
    const auto& all = const_cast<SdkFixture*>(this)->native().Requests();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->name == request) return it->text;
    ADD_FAILURE() << "no request " << request;
    return "null";
}

nlohmann::json SdkFixture::LastJson(const std::string& request) const { return nlohmann::json::parse(LastText(request)); }
