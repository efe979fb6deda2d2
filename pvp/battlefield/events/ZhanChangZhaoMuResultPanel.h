#pragma once
#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

class SpineHeroView;
struct StaticHeroVo;

// The recruited hero, shown at once; the client does not wait for the server's answer, and
// every state message replays the hero's attack.
template <class T>
class ZhanChangZhaoMuResultPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangZhaoMuResultPanelT";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const StaticHeroVo& heroVo);
    void OpenResult(const EventParam& = {});
    void CloseThisPanel(plat::GameObject* btn);
    // The back key presses the close button: it does what a tap on that button does.
    void ClickCloseBg(plat::GameObject* goObj) override;

    plat::Ref<plat::GameObject> tsHero, btnClose;
    bool ifCouldColse = true;
    plat::Ref<SpineHeroView> heroView;
    int attacksPlayed = 0;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};

struct ZhanChangTraits;
struct KuangYeZhanChangTraits;
class ZhanChangZhaoMuResultPanel : public ZhanChangZhaoMuResultPanelT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangZhaoMuResultPanel)
};
class KuangYeZhanChangZhaoMuResultPanel : public ZhanChangZhaoMuResultPanelT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangZhaoMuResultPanel)
};
