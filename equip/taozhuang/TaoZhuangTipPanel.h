#pragma once
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/TaoZhuangTipArgs.h"

#include "core/CallBack.h"

struct StaticEquipVo;
struct StaticEquipTaoZhuangVo;
class TaoZhuangTip;

// The set pop-up (1909): one row per bonus step of a set after the hero put on pieces of it,
// the newly reached steps lit one after another; it closes itself after `destroyTime`.
class TaoZhuangTipPanel : public BasePanel {
public:
    PLAT_COMPONENT(TaoZhuangTipPanel)

    static constexpr const char* kRowTemplate = "UI/HeroPanel/Equip/TaoZhuangTip";
    static constexpr const char* kSound = "41_TaoZhuangJiHuo";
    static constexpr float kFirstEffectDelay = 0.7f;
    static constexpr float kNextEffectDelay = 0.1f;
    static constexpr int kBackgroundExtra = 115;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // lastJiHuo / nowJiHuo: the set's pieces worn before and after the change. Whether the
    // pop-up stays open: false, and nothing changed, when the count did not grow; false, and
    // the pop-up closed, when no step is reached.
    bool Create(const StaticEquipVo* equipVo, const StaticEquipTaoZhuangVo* staticEquipTaoZhuangVo, int lastJiHuo,
                int nowJiHuo);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const TaoZhuangTipArgs& record);
    // Closes the pop-up and drops every delayed call bound to it.
    void DestroyPanel(const EventParam& obj);

    // Opens the pop-up through the panel manager for a set and fills it; false when it does not stay.
    static bool Open(const StaticEquipVo* equipVo, const StaticEquipTaoZhuangVo* set, int lastJiHuo, int nowJiHuo);
    // The same for a set of the loaded tables, shown with its first piece in table order; false
    // (logged) for a set the tables do not hold.
    static bool OpenForSet(int32_t taozhuangId, int lastJiHuo, int nowJiHuo);

    plat::Ref<plat::UILabel> txtTaoZhuangName;
    plat::Ref<plat::UISprite> imgBg;
    plat::Ref<plat::Widget> widgetContainer;
    float destroyTime = 3;
    int cellHeight = 44;

    // The rows of the last Create, in step order.
    std::vector<plat::Ref<TaoZhuangTip>> rows;

protected:
    void OnDestroyed() override;

private:
    void Close();
    bool closed_ = false;
};
