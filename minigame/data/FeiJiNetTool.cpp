/*
 * Sends the role-data request and applies a successful answer to the shared role record. Sending
 * and answering are separate calls: the caller must hand the answer's text to onGetComplete
 * itself.
 */
#include "minigame/data/FeiJiNetTool.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/GameMain.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiGetRoleDataPacket.h"
#include "platform/runtime/Log.h"

FeiJiNetTool* FeiJiNetTool::instance = nullptr;

FeiJiNetTool::FeiJiNetTool() { instance = this; }

FeiJiNetTool::~FeiJiNetTool() {
    // An older object being destroyed must not clear the pointer a newer one has set.
    if (instance == this) instance = nullptr;
}

void FeiJiNetTool::GetRoleData() {
    FeiJiGetRoleDataPacket pkt;
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

void FeiJiNetTool::onGetComplete(const EventParam& obj) {
    const std::string* text = std::any_cast<std::string>(&obj);
    if (!text) return;
    // With exceptions turned off, bad JSON gives a discarded value, which fails the object test
    // below.
    const nlohmann::json answer = nlohmann::json::parse(*text, nullptr, false);
    if (!answer.is_object()) {
        plat::Log::Error("FeiJiNetTool: the role-data answer is no JSON object");
        return;
    }
    auto code = answer.find("code");
    auto role = answer.find("roleData");
    if (code == answer.end() || *code != 1 || role == answer.end() || !role->is_object()) return;
    if (FeiJiDataPool::instance) FeiJiDataPool::instance->feiJiroleVo.Update(*role);
}
