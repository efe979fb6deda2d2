#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/CallBack.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UIInput.h"
#include "ui/panels/BasePanel.h"

// Names the new role: checks the name on the client, sends it and waits for the server's
// answer (pd 1002); an accepted name closes the panel and hands the tutorial on.
class CreateRolePanel : public BasePanel {
public:
    PLAT_COMPONENT(CreateRolePanel)

    static constexpr int kTemplateId = 80000001;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void BtnClick(plat::GameObject* btn);
    // Listener of pd 1002 (the parsed message).
    void CreateRole(const EventParam& obj);
    void PlayAnim();
    void ResetAnim();

    // The first rule the name breaks, as its tip; empty when the name may be sent.
    std::string CheckName(const std::string& name);

    std::vector<plat::Ref<plat::Tween>> tw;
    plat::Ref<plat::UIInput> txtUserName;
    plat::Ref<plat::GameObject> btnCreate, btnRandom, txtWarn;

protected:
    void OnDestroyed() override;

private:
    void Report();
    void HandOffTutorial();

    std::unordered_set<std::string> banned_;
    bool bannedLoaded_ = false;
    bool listening_ = false;
    // The connection the request went out on, while its answer is due: a second press waits
    // for it, unless that connection has gone (its request with it).
    uint64_t waitingOn_ = 0;
    bool named_ = false;
};
