#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Task.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The privacy rules (panel 1176): holds the first start until the player accepts the
// registration agreement and the privacy rules; refusing asks whether to quit.
class PrivateRulePanel : public BasePanel {
public:
    PLAT_COMPONENT(PrivateRulePanel)

    static constexpr const char* kRefuseQuestion =
        "取消《注册协议》或《隐私政策》授权，您将无法继续进行游戏，请确认是否取消授权并退出游戏";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const CallFunction& callback);
    void ShowView();
    plat::Task GetText(std::string url);
    void BtnClick(plat::GameObject* btn);

    // The privacy text of this build: content root + "privaterule/privaterule_" + word + ".txt".
    static std::string PrivacyTextUrl();

    plat::Ref<plat::UILabel> txtContent;
    plat::Ref<plat::GameObject> btnAgree, btnRefuse, btnPrivateRule, btnAgreement;
    CallFunction cb;
};
