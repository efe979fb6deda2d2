/*
 * Draws one hall slot and handles taps on it. Create binds the cell to a hall row, a slot from 1
 * to 6 and the hall's record; Show then derives what is visible from these and the player's
 * heroes. A tap on an empty slot leaves the slot's identity in the shared UI data and opens the
 * picker, and OnSelectHero later matches the selection event against that identity. A tap on an
 * occupied slot asks first and then sends the removal request. The cell does not edit the record
 * itself; new contents arrive through another Create.
 */
#include "herocraft/collection/TuJianGuanCell.h"

#include <cmath>
#include <cstdio>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "hero/growth/HeroTuJianGuanPacket.h"
#include "hero/growth/HeroTuJianVo.h"
#include "hero/model/HeroModel.h"
#include "hero/view/SpineHeroView.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/collection/CollectionData.h"
#include "herocraft/collection/TuJianGuanBonus.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/text/AttributeKind.h"

namespace {

// Codes that get a percent sign whatever the caller asks. None of the codes that
// TuJianGuanBonus::ChangeAdd totals is among them.
bool AlwaysPercent(int code) {
    return code == 12 || code == 13 || code == 19 || code == 20 || (code >= 22 && code <= 28) ||
           (code >= 30 && code <= 34) || code == 37;
}

plat::Color Rgb(int r, int g, int b) { return plat::Color(float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, 1); }

} // namespace

std::string TuJianGuanCell::GetAttribute(const AttributeVo& atts, const std::string& strFront) {
    return AttributeKind::SpriteName(atts, strFront);
}

// Entries are joined without a separator: code 1 with 30 and code 12 with 5 give +30+5% when
// ifBaifenbi is false.
std::string TuJianGuanCell::GetAttString(const std::vector<AttributeVo>& atts, bool ifBaifenbi) {
    std::string out;
    for (const AttributeVo& a : atts) {
        if (a.attLogic < 1 || a.attLogic > 38) continue;
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.15G", a.attValue);
        out += std::string("+") + buf;
        if (AlwaysPercent(a.attLogic) || ifBaifenbi) out += "%";
    }
    return out;
}

// Holds templates, not heroes, so several idle copies of one hero count once. Without a hero model
// the set is empty and no hint shows.
std::unordered_set<int32_t> TuJianGuanCell::IdleTemplates() {
    std::unordered_set<int32_t> out;
    HeroModel* heroes = CollectionData::Heroes();
    if (!heroes) return out;
    for (const auto& h : heroes->GetNoShangZhenHero(true, true, 0))
        if (h && !HeroCraftHooks::OnTanSuo(h->index)) out.insert(h->templateId);
    return out;
}

void TuJianGuanCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
    v.Field("colorImage", colorImage);
    v.Field("colorBg", colorBg);
    v.Field("imgAtt", imgAtt);
    v.Field("txtAdd", txtAdd);
    v.Field("hint", hint);
    v.Field("heroViewTrans", heroViewTrans);
}

void TuJianGuanCell::Start() {
    started_ = true;
    BindTap(this, gameObject(), "BtnClick", &TuJianGuanCell::BtnClick);
    if (EventCenter* bus = EventCenter::instance)
        bus->AddListener(GameEventTypeDefine::NormalSelectHero, CallBackFunctionWithObject(this, &TuJianGuanCell::OnSelectHero));
}

void TuJianGuanCell::OnDestroyed() {
    if (started_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::NormalSelectHero,
                                              CallBackFunctionWithObject(this, &TuJianGuanCell::OnSelectHero));
}

bool TuJianGuanCell::GaoJi() const { return staticVo && staticVo->ifGaoJi; }

void TuJianGuanCell::Create(const StaticHeroTuJianVo* vo, int ps, std::shared_ptr<HeroTuJianVo> heroTuJianVo) {
    staticVo = vo;
    guanPos = ps;
    nowTuJianVo = std::move(heroTuJianVo);
    heroId = vo ? TuJianGuanBonus::SlotHero(*vo, ps) : 0;
    Show();
}

void TuJianGuanCell::PlayEft(const std::string& path, plat::GameObject* under, plat::Vec3 at) {
    if (!under) return;
    if (plat::GameObject* eft = PanelLoader::Instantiate(path, under)) eft->SetLocalPosition(at);
}

void TuJianGuanCell::Show() {
    // guanPos starts at 0, so this also covers a cell drawn before Create, and it keeps the
    // heroIndex lookup below in range.
    if (!staticVo || guanPos < 1 || guanPos > 6) return;
    // The flag is set when a removal is confirmed and cleared here, so one removal plays the
    // effect once, on the next redraw.
    if (showXiaZhenEft && !GaoJi()) {
        PlayEft(kXiaZhenEft, gameObject(), {0, 0, 0});
        showXiaZhenEft = false;
    }
    const int32_t index = nowTuJianVo ? nowTuJianVo->heroIndex[size_t(guanPos - 1)] : 0;
    const HeroModel* heroes = CollectionData::Heroes();
    heroVo = index != 0 && heroes ? heroes->GetHero(index) : nullptr;
    // A slot counts as up only when its hero has the template the slot wants. A stored index that
    // the hero model cannot resolve is treated like an empty slot.
    ifUp = heroVo && heroVo->templateId == heroId;

    int filled = 0;
    if (nowTuJianVo)
        for (int32_t i : nowTuJianVo->heroIndex) filled += i != 0;
    const std::vector<AttributeVo>& atts = TuJianGuanBonus::SlotAtts(*staticVo, guanPos);
    const float v = atts.empty() ? 0.f : std::trunc(float(atts.front().attValue));
    // Only a matching hero earns the set bonus: with a value of 33 and a bonus of 25 the label
    // reads 1.25 x 33 = 41.25, rounded down to +41, while an empty slot shows +33.
    const float k = ifUp ? float(100 + TuJianGuanBonus::FangDa(*staticVo, filled)) / 100.f : 1.f;
    ScreenKit::Text(txtAdd, "+" + std::to_string(int64_t(std::floor(k * v))));
    if (plat::UISprite* s = imgAtt.Get()) {
        s->SetSpriteName(atts.empty() ? std::string("shuxing_lv_") : GetAttribute(atts.front(), "shuxing_lv_"));
        s->MakePixelPerfect();
    }

    const StaticHeroVo* row = CollectionData::Hero(heroId);
    if (GaoJi()) {
        ScreenKit::Show(icon, false);
        ScreenKit::Show(colorImage, false);
        ScreenKit::Show(colorBg, false);
        // The figure is built on the first draw and kept in heroView; later draws just change its
        // grey state.
        if (!heroView && heroViewTrans)
            if (plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", heroViewTrans.Get(),
                                                                 {0, 0, 0}, {1, 1, 1}))
                if (SpineHeroView* view = go->GetComponent<SpineHeroView>()) {
                    view->Create(heroId, -1, 0);
                    view->ChangeRanderQ(4);
                    heroView = plat::Ref<SpineHeroView>(view);
                }
    } else {
        ScreenKit::Show(icon, true);
        ScreenKit::HeroIcon(icon, row ? row->icon : std::string());
        const int color = row ? row->color : 0;
        ScreenKit::Show(colorImage, color >= 1 && color <= 6);
        ScreenKit::ColorLetter(colorImage, color);
        ScreenKit::Show(colorBg, true);
        ScreenKit::ColorFrame(colorBg, color);
    }

    plat::UILabel* add = txtAdd.Get();
    if (ifUp) {
        if (GaoJi()) AITool::SetImgColor(gameObject(), plat::Color(1, 1, 1, 1));
        else AITool::SetImgGrey(gameObject(), false);
        if (add) add->SetColor(Rgb(97, 231, 154));
    } else {
        if (GaoJi()) AITool::SetImgColor(gameObject(), Rgb(92, 92, 92));
        else AITool::SetImgGrey(gameObject(), true);
        if (add) add->SetColor(plat::Color(0.5f, 0.5f, 0.5f, 1));
    }
    if (SpineHeroView* view = heroView.Get()) view->SetGrey(!ifUp);

    ScreenKit::Show(hint, false);
    // The set is rebuilt from the hero list on each call, so testing ifUp first spares filled
    // slots that work.
    if (!ifUp && IdleTemplates().count(heroId)) {
        ScreenKit::Show(hint, true);
        // The slot itself may just have been greyed above, so the hint's grey is cleared after
        // that.
        if (plat::GameObject* h = hint.Get()) AITool::SetImgGrey(h, false);
    }
}

void TuJianGuanCell::ChangeDepth(int depth) {
    if (SpineHeroView* view = heroView.Get()) view->ChangeRanderQ(depth);
}

void TuJianGuanCell::BtnClick(plat::GameObject*) {
    if (!staticVo) return;
    // Tests heroVo rather than ifUp, so a placed hero of another template can still be taken out.
    if (!heroVo) {
        if (DataPool* pool = DataPool::instance; pool && pool->uiData) {
            pool->uiData->nowSelectNormalHeroPanel = ToInt(PANEL_ID::HERO_TUJIAN_Panel);
            pool->uiData->nowSelectNormalParam.param1 = guanPos;
            pool->uiData->nowSelectNormalParam.param2 = staticVo->id;
            pool->uiData->nowSelectNormalParam.param3 = heroId;
        }
        ScreenKit::Open(PANEL_ID::NormalSelectHeroPanel);
        return;
    }
    // Copied now because the cell may be bound to another hall, or be gone, by the time the player
    // answers; the request must still name the slot that was tapped. The Ref tells whether the
    // cell still exists.
    const int32_t hall = staticVo->id, slot = guanPos, index = heroVo->index;
    plat::Ref<TuJianGuanCell> self(this);
    ScreenKit::Confirm("取消放入图鉴馆中的伙伴将放入背包，是否确定？", gameObject(), [self, hall, slot, index] {
        HeroTuJianGuanPacket pkt;
        pkt.id = hall;
        pkt.operate = HeroTuJianGuanPacket::DOWN;
        pkt.caoId = slot;
        pkt.heroIndex = index;
        ScreenKit::Send(pkt);
        if (TuJianGuanCell* c = self.Get()) c->showXiaZhenEft = true;
    });
}

void TuJianGuanCell::OnSelectHero(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    if (!pool || !pool->uiData || !staticVo) return;
    const UIDataModel& ui = *pool->uiData;
    if (ui.nowSelectNormalHeroPanel != ToInt(PANEL_ID::HERO_TUJIAN_Panel)) return;
    const ParamData& p = ui.nowSelectNormalParam;
    // Each started cell hears this event, so all three values must match: when slot 3 of hall 12
    // was tapped, slot 4 of that hall and slot 3 of hall 13 both stop here.
    if (p.param1 != guanPos || p.param2 != staticVo->id || p.param3 != heroId) return;
    plat::Ref<TuJianGuanCell> self(this);
    // The cell can go away during the delay, so it is looked up again through the Ref.
    ScreenKit::After(0.3f, gameObject(), [self] {
        TuJianGuanCell* c = self.Get();
        if (!c) return;
        if (c->GaoJi()) c->PlayEft(kGaoJiShangZhenEft, c->heroViewTrans.Get(), {0, 74, 0});
        else c->PlayEft(kShangZhenEft, c->gameObject(), {0, 0, 0});
    });
}
