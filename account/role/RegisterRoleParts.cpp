#include "account/RegisterAccount.h"

#include <nlohmann/json.hpp>

#include "account/realname/FangChenMiHelper.h"
#include "account/realname/ShiMingRenZhengPanel.h"
#include "account/role/CreateRolePanel.h"
#include "account/role/CreateRolePanelHooks.h"
#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MsgReader.h"
#include "platform/templates/ComponentRegistry.h"

// Pieces of this half, each registered next to its screens.
void RegisterServerSelectParts(plat::ComponentRegistry& registry);
void RegisterAccountFormParts(plat::ComponentRegistry& registry);

namespace {

// The tutorial step request, until the tutorial's own code takes over the naming panel's hook.
class GuidePacket : public BasePacket {
public:
    GuidePacket() { pktId = 33; }
    nlohmann::ordered_json GetData() override {
        nlohmann::ordered_json data = BasePacket::GetData();
        data["guideId"] = guideId;
        return data;
    }
    int32_t guideId = 0;
};

} // namespace

void RegisterRoleParts(plat::ComponentRegistry& registry) {
    registry.Register<FangChenMiHelper>();
    registry.Register<ShiMingRenZhengPanel>();
    registry.Register<CreateRolePanel>();
    RegisterServerSelectParts(registry);
    RegisterAccountFormParts(registry);

    if (!CreateRolePanelHooks::hooks.sendGuide.Current())
        CreateRolePanelHooks::hooks.sendGuide = [](int guideId) {
            if (!GameMain::instance) return;
            GuidePacket pkt;
            pkt.guideId = guideId;
            GameMain::instance->Send(pkt);
        };

    DataPool::featureRegistrations.push_back([](DataPool& pool) {
        pool.hooks.fangChenMiSetAge = [](int age) {
            // A reset (age 0) needs no helper made for it: it may run while the root object goes.
            FangChenMiHelper* helper = age == 0 ? FangChenMiHelper::instance : FangChenMiHelper::Ensure();
            if (helper) helper->SetAge(age);
        };
        // A message without its flag is turned away, so the panel never reads a half message.
        // An accepted name goes into the role record, which the main screen's intro reads to
        // know the role is named; an answer that leaves out the name or portrait keeps them.
        pool.SetRoute(CreateRolePanel::kAnswerPd, [](DataPool& p, const nlohmann::json& msg) {
            const MsgReader r(msg);
            if (!r.Bool("ok")) return;
            if (std::optional<std::string> name = r.OptString("roleName")) p.roleVo.roleName = std::move(*name);
            if (std::optional<int32_t> templateId = r.OptInt32("templateId")) p.roleVo.templateId = *templateId;
        });
    });
}
