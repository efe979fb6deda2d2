#pragma once
#include <memory>
#include <string>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "pvp/battlefield/ticker/ZhanChang12WinModel.h"
#include "ui/lists/EndlessScrollerBar.h"
#include "ui/panels/PANEL_ID.h"

class EndlessScrollView;
class ZhanChangBattleBuffBar;
class KuangYeZhanChangBattleBuffBar;
namespace plat {
class UILabel;
}

// What tells the battlefield's ticker from the event copy's: message, poll, line and tip panel.
struct ZhanChangTipMode {
    using Model = ZhanChang12WinModel;
    using Role = ZhanChangBattleRoleVo;
    using Packet = ZhanChang12ShengPacket;
    static constexpr const char* kBar = "UI/ZhanChangPanel/ZhanChangTipBar";
    static constexpr PANEL_ID kInfo = PANEL_ID::ZhanChangTipInfoPanel;
    static constexpr const char* kInfoBuffBar = "UI/ZhanChangPanel/ZhanChangTipInfoPanel/ZhanChangTipInfoBuffBar";
    using BuffBar = ZhanChangBattleBuffBar;
    static Model* GetModel();
    // The server in the own server group; the list's first server when it has none.
    static std::string ServerName(int32_t serverId);
    static std::string Line(const std::string& name, const std::string& server);
};
struct KuangYeZhanChangTipMode {
    using Model = KuangYeZhanChang12WinModel;
    using Role = KuangYeZhanChangBattleRoleVo;
    using Packet = KuangYeZhanChang12ShengPacket;
    static constexpr const char* kBar = "UI/KuangYeZhanChangPanel/KuangYeZhanChangTipBar";
    static constexpr PANEL_ID kInfo = PANEL_ID::KuangYeZhanChangTipInfoPanel;
    static constexpr const char* kInfoBuffBar = "UI/KuangYeZhanChangPanel/KuangYeZhanChangTipInfoPanel/KuangYeZhanChangTipInfoBuffBar";
    using BuffBar = KuangYeZhanChangBattleBuffBar;
    static Model* GetModel();
    static std::string ServerName(int32_t serverId) { return ZhanChangTipMode::ServerName(serverId); }
    static std::string Line(const std::string& name, const std::string& server);
};

// The twelve-win ticker: polls every `updateTime` seconds while its screen exists and redraws
// on every answer, the last line in view.
template <class M>
class ZhangChangTipComponentT : public plat::Component {
public:
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void ShowView(const EventParam& = {});

    float updateTime = 0;
    plat::Ref<EndlessScrollView> scrollView;
    float lastUpdateTime = 0;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
    bool warned_ = false;
};
class ZhangChangTipComponent : public ZhangChangTipComponentT<ZhanChangTipMode> {
public:
    PLAT_COMPONENT(ZhangChangTipComponent)
};
class KuangYeZhangChangTipComponent : public ZhangChangTipComponentT<KuangYeZhanChangTipMode> {
public:
    PLAT_COMPONENT(KuangYeZhangChangTipComponent)
};

// One ticker line: name and server of a player, and the view mark after the text.
template <class M>
class ZhanChangTipBarT : public EndlessScrollerBar {
public:
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::any& obj) override;
    void ShowView();
    void DelOnClick(plat::GameObject* go);

    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> tsChaKan;
    std::shared_ptr<typename M::Role> roleVo;
};
class ZhanChangTipBar : public ZhanChangTipBarT<ZhanChangTipMode> {
public:
    PLAT_COMPONENT(ZhanChangTipBar)
};
class KuangYeZhanChangTipBar : public ZhanChangTipBarT<KuangYeZhanChangTipMode> {
public:
    PLAT_COMPONENT(KuangYeZhanChangTipBar)
};
