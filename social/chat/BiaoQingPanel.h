#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;

// The emoji picker (panel 1910): a tab per emoji type, three emoji a row, locked ones marked.
// It opens above the chat's emoji button and hands the chosen row to its caller.
class BiaoQingPanel : public BasePanel {
public:
    PLAT_COMPONENT(BiaoQingPanel)
    static constexpr const char* kBarTemplate = "UI/ChatPanel/BiaoQingBar";
    static constexpr int kMinRows = 4;

    void Fields(plat::FieldVisitor& v) override;
    // `cb` receives the chosen `const StaticBiaoQingVo*`; `cbClose` runs when the picker goes.
    void Create(CallBackFunctionWithObject cb, CallFunction cbClose, plat::Vec3 position);
    void TabChange(int type);
    void Draw();

    plat::Ref<EndlessScrollView> scrollView;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> ts;
    CallBackFunctionWithObject cb;
    CallFunction cbClose;
    int nowType = 1;
    bool move = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    // A new unlock shows at once, where the player is looking.
    void Unlocked(const EventParam&) { Draw(); }
    bool listening_ = false;
};
