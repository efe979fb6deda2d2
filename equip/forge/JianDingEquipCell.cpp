/*
 * Draws one appraisal card and sends its requests. Show takes the waiting piece from the model and
 * its row from the tables, paints either the piece or the card back, and then decides whether the
 * chain goes on. A tap or a due timer leads to JianDing, which collects a waiting piece or asks
 * for a new one. The model's next event makes the screen redraw its cards, which brings control
 * back to Show. Modes, chain position and the last requesting card are kept on the screen, so a
 * card without one neither chains nor reacts to taps on its face.
 */
#include "equip/forge/JianDingEquipCell.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/forge/ForgeUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/forge/JianDingEquip.h"
#include "equip/forge/JianDingRules.h"
#include "equip/forge/RongLianSetPanel.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipJianDingPacket.h"
#include "equip/model/EquipTableRows.h"
#include "equip/save/EquipSavePacket.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

namespace {

void RaiseGuide(int id) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ClickEquipItem, EventParam(id));
}

} // namespace

void JianDingEquipCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("wareType", wareType);
    v.Field("skillIcon", skillIcon);
    v.Field("txtName", txtName);
    v.Field("colorBg", colorBg);
    v.Field("imgTip", imgTip);
    v.Field("kabao", kabao);
    v.Field("tws", tws);
    v.Field("btnInfo", btnInfo);
    v.Field("groupInfo", groupInfo);
    v.Field("txtTaoZhuangName", txtTaoZhuangName);
}

void JianDingEquipCell::Start() {
    BindTap(this, gameObject(), "ClickBtn", &JianDingEquipCell::ClickBtn);
    if (plat::GameObject* info = btnInfo.Get()) BindTap(this, info, "ClickBtn", &JianDingEquipCell::ClickBtn);
    ScreenKit::Show(groupInfo, false);
}

// Both timers of the card name its game object as owner, so this one call drops a pending step and
// a pending info close before their target is gone.
void JianDingEquipCell::OnDestroyed() {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
}

void JianDingEquipCell::Create(int wt, bool anim) {
    wareType = wt;
    ifAnim = anim;
    Show();
}

// The suffixes follow no single pattern, so one name cannot be derived from another: quality 6
// outside a set gives red1 in single mode and red12 in continuous mode. Quality 1 has no effect in
// continuous mode.
std::string JianDingEquipCell::EffectName(int quality, bool set, bool continuous) {
    switch (quality) {
    case 1: return continuous ? "" : "Ying_Zhang_Ro_Jie";
    case 2: return continuous ? "Green1" : "Green";
    case 3: return continuous ? "Blue1" : "Blue";
    case 4: return continuous ? "Purple1" : "Purple";
    case 5: return continuous ? (set ? "Orange011" : "Orange1") : (set ? "Orange01" : "Orange");
    case 6: return continuous ? (set ? "red2" : "red12") : (set ? "red" : "red1");
    case 7: return continuous ? (set ? "black011" : "black1") : (set ? "black01" : "black");
    default: return "";
    }
}

// Quality 2 is index 0, so 5 gives orange; 1, 8 and other values outside the table give an empty
// name.
std::string JianDingEquipCell::GlowSprite(int quality) {
    static const char* kGlow[] = {"green", "blue", "purple", "orange", "red", "black"};
    return quality >= 2 && quality <= 7 ? kGlow[quality - 2] : std::string();
}

void JianDingEquipCell::Show(const EventParam&) {
    JianDingEquip* owner = screen.Get();
    const bool continuous = owner && owner->LianXuJianDing;
    const EquipJianDingModel* model = DataPool::instance ? DataPool::instance->equipJianDingModel.get() : nullptr;
    equipVo = model ? model->GetEquip(wareType) : nullptr;
    // A piece without a row is painted as the card back, yet equipVo stays set, so a tap or the
    // chain still collects it.
    const StaticEquipVo* row = equipVo ? EquipTableRows::Row(*equipVo) : nullptr;
    int stop = -1;
    if (row) {
        ScreenKit::Show(imgTip, true);
        if (plat::UITexture* icon = skillIcon.Get()) icon->SetTexture(ScreenKit::TextureName(ResourceManager::GetEquipIcon(row->icon)));
        ScreenKit::Text(txtName, row->name);
        if (plat::UILabel* name = txtName.Get()) name->SetColor(AITool::GetRareColor(row->color));
        if (plat::UISprite* glow = colorBg.Get()) {
            // Quality 1 hides the glow; a quality with no sprite leaves it as it was.
            if (row->color == 1) {
                ScreenKit::Show(glow->gameObject(), false);
            } else if (const std::string sprite = GlowSprite(row->color); !sprite.empty()) {
                ScreenKit::Show(glow->gameObject(), true);
                glow->SetSpriteName(sprite);
                glow->MakePixelPerfect();
            }
        }
        // Quality 5 or higher with a set ends a running chain below and leaves the piece waiting;
        // quality 4 of a set does not.
        if (row->color >= 5 && row->taozhuangId != 0) stop = 1;
        const std::string eft = EffectName(row->color, row->taozhuangId > 0, continuous);
        // Without animation the back is hidden at once. Otherwise only the card that sent the last
        // request plays its effect and tweens; the others leave kabao untouched here.
        if (!ifAnim) {
            ScreenKit::Show(kabao, false);
        } else if (owner && owner->lastEftPos == wareType) {
            if (!eft.empty()) ForgeUi::Effect("Effects/EquipJianDing/" + eft, gameObject(), {0, 0, 0});
            plat::Ref<plat::GameObject> back = kabao;
            if (!tws.empty() && tws[0])
                tws[0]->SetOnFinished([back] { ScreenKit::Show(back, false); }, plat::ObjRef(gameObject()));
            for (const auto& t : tws)
                if (t) {
                    if (continuous) t->Finish();
                    else t->PlayForward();
                }
            // Continuous mode does not wait for the tween, and with no tweens no callback would
            // come, so the back is hidden here.
            if (continuous || tws.empty()) ScreenKit::Show(kabao, false);
        }
    } else {
        // Rewinds the tweens so that the next piece's reveal starts from the beginning.
        for (const auto& t : tws)
            if (t) {
                t->ResetToBeginning();
                t->SetEnabled(false);
            }
        ScreenKit::Show(kabao, true);
        ScreenKit::Show(imgTip, false);
        if (plat::UITexture* icon = skillIcon.Get()) icon->SetTexture(ScreenKit::TextureName(ResourceManager::GetPicRes("kong")));
        ScreenKit::Text(txtName, "");
    }
    ScreenKit::Show(btnInfo, false);
    if (plat::UILabel* list = txtTaoZhuangName.Get()) {
        list->SetColor(AITool::GetRareColor(ForgeHooks::ZhuanShen() > 0 ? 6 : 5));
        list->SetText("");
        if (!row) {
            const std::string lines = JianDingRules::SetLines(wareType);
            list->SetText(lines);
            ScreenKit::Show(btnInfo, !lines.empty());
        }
    }
    // Only the chain's own card goes further, and only while the next appraisal can be paid.
    if (!owner || !JianDingRules::CanAfford() || owner->nowLianXu != wareType) return;
    if (stop == 1) {
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::LianXuJianDingStop, {});
        return;
    }
    // A waiting piece is collected after 0.2, an empty card appraised after 0.05, and the redraw
    // that follows a step plans the next one.
    Schedule(equipVo ? kCollectDelay : kAppraiseDelay);
}

void JianDingEquipCell::Schedule(float delay) {
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &JianDingEquipCell::JianDing), delay, {}, plat::ObjRef(gameObject()));
}

void JianDingEquipCell::ClickBtn(plat::GameObject* btn) {
    if (btn && btn == btnInfo.Get()) {
        // Taps while the text is open add no further timer; TimeLineFunc closes it and clears the
        // flag.
        if (infoOpen_) return;
        infoOpen_ = true;
        ScreenKit::Show(groupInfo, true);
        if (TimeLine* tl = TimeLine::GetInstance())
            tl->AddTimeEvent(TimeLineCall(this, &JianDingEquipCell::TimeLineFunc), kInfoTime, {}, plat::ObjRef(gameObject()));
        return;
    }
    JianDingEquip* owner = screen.Get();
    if (!owner) return;
    // The modes matter only on an empty card; one holding a piece falls to the last branch, which
    // collects it and clears the chain position.
    if (owner->LianXuJianDing && !equipVo) {
        JianDing({});
        owner->nowLianXu = wareType;
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::LianXuJianDingStart, {});
    } else if (owner->JianDing100 && !equipVo) {
        if (!JianDingRules::CanAfford()) {
            ScreenKit::Tip("熔炼值不足");
            return;
        }
        ScreenKit::Sound("20_JianDingEquipment");
        EquipSavePacket pkt = EquipSavePacket::JianDing100(wareType, localStorage::getItem(RongLianSetPanel::Key()));
        if (GameMain::instance) GameMain::instance->Send(pkt);
        ScreenKit::Open(PANEL_ID::JianDingResultPanel);
    } else {
        JianDing({});
        owner->nowLianXu = JianDingEquip::kNoPos;
    }
}

// equipVo picks the operation: collecting skips the price check, while appraising must pass it
// before a request is sent.
void JianDingEquipCell::JianDing(const EventParam&) {
    JianDingEquip* owner = screen.Get();
    EquipJianDingPacket pkt;
    pkt.wareType = wareType;
    if (equipVo) {
        RaiseGuide(JianDingEquip::kGuideCollect);
        pkt.operate = EquipJianDingPacket::LingQu;
    } else {
        RaiseGuide(JianDingEquip::kGuideAppraise);
        if (!JianDingRules::CanAfford()) {
            ScreenKit::Tip("熔炼值不足");
            return;
        }
        ScreenKit::Sound(owner && owner->LianXuJianDing ? "51_LianXuJianDingEquipment" : "20_JianDingEquipment");
        if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance)
            sdk->ReportCoinTrade("鉴定", "10", -static_cast<int64_t>(JianDingRules::ShownPrice()), ForgeHooks::RongLian());
        pkt.operate = EquipJianDingPacket::JianDing;
    }
    if (GameMain::instance) GameMain::instance->Send(pkt);
    // Marks this card for the reveal at the next redraw; a refusal above returns earlier and
    // leaves the old mark.
    if (owner) owner->lastEftPos = wareType;
}

void JianDingEquipCell::TimeLineFunc(const EventParam&) {
    ScreenKit::Show(groupInfo, false);
    infoOpen_ = false;
}
