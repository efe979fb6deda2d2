#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/templates/TemplateCache.h"
#include "startup/config/StaticDataPool.h"
#include "support/ClientGame.h"
#include "support/UiDriver.h"
#include "ui/panels/UIManager.h"

class EquipModel;
class EquipVo;
struct StaticEquipVo;

// A scene manager that records tips and confirm dialogs (the test presses their OK).
class ForgeSceneManager : public UIManager {
public:
    PLAT_COMPONENT(ForgeSceneManager)
    void CreateTipsPanel(const std::string& desc) override { tips.push_back(desc); }
    void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam& paramOK,
                            const CallBackFunctionWithObject&, const EventParam&, const std::string&, const std::string&,
                            const std::string&) override {
        confirms.push_back(desc);
        okCallbacks.push_back(OK);
        okParams.push_back(paramOK);
    }
    void PressOK() {
        ASSERT_FALSE(okCallbacks.empty());
        okCallbacks.back()(okParams.back());
    }
    std::vector<std::string> tips;
    std::vector<std::string> confirms;
    std::vector<CallBackFunctionWithObject> okCallbacks;
    std::vector<EventParam> okParams;
};

// The root object with the equipment feature registered, the real panel manager on the portrait
// screen, the shipped templates (plus stand-ins in `files`), hand-made equipment rows, a
// connected session, and the progress and reincarnation count the test sets.
class ForgeTest : public ::testing::Test, public testsupport::ClientGame {
protected:
    ForgeTest();
    ~ForgeTest() override;

    EquipModel& model();
    StaticEquipVo& Row(int32_t id, int32_t wareType, int32_t color, int32_t set = 0, int32_t zhuangdeng = 1,
                       int32_t zhuanshen = 0);
    void Cost(int level, int ronglianzhi);
    // A piece in its full message form.
    static nlohmann::json Piece(int32_t index, int32_t templateId, bool locked = false);
    // Server messages through the player-data root, then one frame.
    void Receive(const nlohmann::json& msg);
    void Bag(const std::vector<nlohmann::json>& pieces) { Receive({{"pd", 1007}, {"a", 1}, {"b", pieces}}); }
    void Waiting(const std::vector<nlohmann::json>& pieces);
    void RongLian(int value);
    void AddStandIn(int panelId);
    template <class P>
    P* Open(PANEL_ID id) {
        plat::GameObject* go = ui->Create(id);
        Frame();
        return go ? go->GetComponent<P>() : nullptr;
    }
    bool IsOpen(PANEL_ID id) const;
    // Requests with that pktId, parsed, in order.
    std::vector<nlohmann::json> Sent(int pktId);

    int guaji = 0;
    int zhuanshen = 0;
    std::map<std::string, std::string> files;
    plat::TemplateCache cache;
    testsupport::UiDriver driver;
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    plat::GameObject* center = nullptr;
    ForgeSceneManager* ui = nullptr;
    std::vector<std::shared_ptr<EquipVo>> detailOpened;
};
