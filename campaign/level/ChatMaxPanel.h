#pragma once
#include <functional>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UIPanel;
class Widget;
} // namespace plat
class GameLevelPanel;

// The chat at full size (329), opened from the campaign screen. Under the chat it repeats the
// campaign's attack, continuous-challenge, cancel, quick-battle and strategy buttons and hands
// them on to the campaign screen.
class ChatMaxPanel : public BasePanel {
public:
    PLAT_COMPONENT(ChatMaxPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::function<void()> onClose) { onCloseCallBack = std::move(onClose); }
    void ShowTitle(const EventParam& obj = {});
    void ChangeLianXuState(const EventParam& obj = {});
    void BtnClick(plat::GameObject* button);
    // The depth of the chat's scrolling list, which the story viewer is drawn above.
    int ListDepth() const;

    plat::Ref<plat::GameObject> chatPn;
    plat::Ref<plat::UIPanel> chatList;
    plat::Ref<plat::UILabel> numLianXu;
    plat::Ref<plat::GameObject> btnQuickBattle, btnGongLve, btnAttack, btnLianXuTiaoZhan, btnLianXuTiaoZhanCancel;
    plat::Ref<plat::GameObject> objAttack, objLianXuTiaoZhan, objLianXuTiaoZhanCancel;
    plat::Ref<plat::Widget> bg;
    plat::Ref<plat::GameObject> topPoint, btmPoint;
    plat::Ref<GameLevelPanel> gameLevelPanel;
    std::function<void()> onCloseCallBack;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Quick();
    bool listening_ = false;
};
