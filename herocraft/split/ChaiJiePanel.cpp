/*
 * Previews the split of a hero, which lowers its rank by one and gives back a rank 0 copy, and
 * leads the player through it. Create picks the hero by index and ShowView draws its present and
 * lowered values and builds both result copies. The split button checks Refusal and hands the
 * copies to the confirmation panel, which sends the request. Hero info messages come back to
 * OpenResultPanel, which opens the result for a split reply and redraws in every case.
 */
#include "herocraft/awaken/JueXingModel.h"
#include "herocraft/split/ChaiJiePanel.h"

#include <nlohmann/json.hpp>

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/model/HeroModel.h"
#include "hero/view/HeroIcon.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/HeroJiangJiePacket.h"
#include "herocraft/split/ChaiJieConfirmPanel.h"
#include "herocraft/split/ChaiJieResultPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticZhuanShenPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {

// Maps an attribute name to the attLogic code used in the bond lists; -1 stands for a name not
// listed here.
int AttCode(const std::string& type) {
    if (type == "liliang") return 1;
    if (type == "minjie") return 2;
    if (type == "zhili") return 3;
    if (type == "tizhi") return 4;
    if (type == "renxing") return 38;
    return -1;
}

// The cast drops the fraction, so 964.9 is shown as 964.
std::string Cut(float v) { return std::to_string(int32_t(v)); }

} // namespace

// Takes one rank's share out of the total. f is the attribute before star and rank, e the bond
// factor. As now and lower differ by 0.15, the result is the total minus 0.18 * e * f, whatever
// the star and rank. With base 100, growth 10, level 10 and no bonus, f is 200 and e is 1, so a
// total of 1000 becomes 964.
float ChaiJiePanel::lowLevelAttValue(const std::string& type, float total, const HeroVo& h, const StaticHeroVo& s,
                                     int zhuanshen) {
    float base = 0, growth = 0, addition = 0;
    if (type == "liliang") base = float(s.liliang), growth = s.grow_liliang, addition = float(h.addliliang);
    else if (type == "minjie") base = float(s.mingjie), growth = s.grow_mingjie, addition = float(h.addmingjie);
    else if (type == "zhili") base = float(s.zhili), growth = s.grow_zhili, addition = float(h.addzhili);
    else if (type == "tizhi") base = float(s.tizi), growth = s.grow_tizi, addition = float(h.addtizi);
    else if (type == "renxing") base = float(s.renxing), growth = s.grow_renxing, addition = float(h.addrenxing);

    // A percentage; without the table or the row it stays 0 and the factor in f is 1.
    int32_t shuxing = 0;
    const StaticDataPool* t = StaticDataPool::instance;
    if (t && t->staticZhuanShenPool)
        if (const StaticZhuanShenVo* row = t->staticZhuanShenPool->GetStaticDataVo(zhuanshen)) shuxing = row->shuxing;

    // Only the bonds already open count, in order.
    double d = 0;
    const int code = AttCode(type);
    const std::vector<AttributeVo>* lists[] = {&s.att1, &s.att2, &s.att3, &s.att4};
    // A jibanLevel of 2 reads att1 and att2; levels above 4 still stop at the fourth list.
    for (int k = 0; k < 4 && k < h.jibanLevel; ++k)
        for (const AttributeVo& a : *lists[k])
            if (a.attLogic == code) d += a.attValue;

    // A shuxing of 20 multiplies the sum of added points, base and growth by 1.2.
    const float f = (addition + (base + growth * float(h.level))) * (float(shuxing) / 100.f + 1.f);
    const float e = float(d) / 100.f + 1.f;
    const float now = 1.f + 0.15f * float(h.star + h.pinjie);
    const float lower = 1.f + 0.15f * float(h.star + h.pinjie - 1);
    // The total is divided by e and 1.2 first, so that the rank share is exchanged at the same
    // scale as f, and both factors are put back afterwards.
    return e * ((total / e / 1.2f - f * now) + f * lower) * 1.2f;
}

// The first hero is the split one with its rank lowered, the second the returned copy at level 1
// and rank 0. Both are new objects, so the hero in the model is untouched.
std::pair<std::shared_ptr<HeroVo>, std::shared_ptr<HeroVo>> ChaiJiePanel::MakeCopies(const HeroVo& h,
                                                                                    const StaticHeroVo& row) {
    auto after = std::make_shared<HeroVo>();
    after->index = h.index;
    after->templateId = h.templateId;
    after->star = h.star;
    after->level = h.level;
    // The attributes are carried over as they are, not lowered; OpenResultPanel relies on this for
    // its values before the split.
    after->liliang = h.liliang;
    after->zhili = h.zhili;
    after->mingjie = h.mingjie;
    after->renxing = h.renxing;
    after->tizi = h.tizi;
    after->pifuId = h.pifuId;
    after->pinjie = h.pinjie - 1;
    auto copy = std::make_shared<HeroVo>();
    copy->templateId = h.templateId;
    copy->pifuId = h.pifuId;
    copy->pinjie = 0;
    copy->level = 1;
    // The returned copy starts from the table's star, not from the star the hero has reached.
    copy->star = row.star;
    return {after, copy};
}

// Returns 0 when there is no model or its id is not positive, which Refusal reads as nothing being
// awakened.
int ChaiJiePanel::BeingAwakened() {
    const JueXingModel* m = JueXingModel::Current();
    return m && m->id > 0 ? int(m->id) : 0;
}

// An empty text means the split is allowed. An awakened hero needs rank 4 or more, so it ends at 3
// at the lowest; another needs rank 1, so it ends at 0. The check for an awakening in progress
// compares template ids, so it covers every hero of that template.
std::string ChaiJiePanel::Refusal(const HeroVo& h, bool awakened, int beingAwakened) {
    if (awakened) return h.pinjie < 4 ? "伙伴最多可以拆分至+3" : std::string();
    if (beingAwakened != 0 && beingAwakened == h.templateId) return "正在觉醒的伙伴不允许拆分";
    if (h.pinjie < 1) return "伙伴最多可以拆分至+0";
    return {};
}

void ChaiJiePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heroFull", heroFull);
    v.Field("txtName", txtName);
    v.Field("txtJie", txtJie);
    v.Field("txtDown", txtDown);
    v.Field("heroInfo", heroInfo);
    v.Field("heroNow", heroNow);
    v.Field("heroResult1", heroResult1);
    v.Field("heroResult2", heroResult2);
    v.Field("btnInfo", btnInfo);
    v.Field("btnChaiFen", btnChaiFen);
    v.Field("txtLiLiang", txtLiLiang);
    v.Field("txtZhiLi", txtZhiLi);
    v.Field("txtMinJie", txtMinJie);
    v.Field("txtTiZhi", txtTiZhi);
    v.Field("txtRenXing", txtRenXing);
    v.Field("txtLiLiangDown", txtLiLiangDown);
    v.Field("txtZhiLiDown", txtZhiLiDown);
    v.Field("txtMinJieDown", txtMinJieDown);
    v.Field("txtTiZhiDown", txtTiZhiDown);
    v.Field("txtRenXingDown", txtRenXingDown);
}

void ChaiJiePanel::Start() {
    BindClick(btnInfo.Get(), "BtnClick", &ChaiJiePanel::BtnClick);
    BindClick(btnChaiFen.Get(), "BtnClick", &ChaiJiePanel::BtnClick);
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &ChaiJiePanel::OpenResultPanel));
        // Remembers that the listener was added, so OnDestroyed removes it only in that case.
        listening_ = true;
    }
    // Opened by id from the hero screen: the hero is the one that screen shows.
    if (!created_ && DataPool::instance && DataPool::instance->uiData)
        if (HeroVo* shown = DataPool::instance->uiData->nowHeroPanelHero) Create(shown->index);
}

void ChaiJiePanel::OnDestroyed() {
    // The callback is built anew from the same object and method as in Start.
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO,
                                              CallBackFunctionWithObject(this, &ChaiJiePanel::OpenResultPanel));
    BasePanel::OnDestroyed();
}

void ChaiJiePanel::Create(int32_t heroIndex) {
    // Tells Start that a hero was already chosen, so it does not switch to the hero screen's one.
    created_ = true;
    index = heroIndex;
    ShowView();
}

// Looks the hero up again by index on each call, since a message may have changed it. Without a
// hero or its table row it returns early and leaves the labels and icons as they were.
void ChaiJiePanel::ShowView(const EventParam&) {
    const HeroModel* m = GrowthHeroes::Model();
    nowHero = m ? m->GetHero(index) : nullptr;
    staticHeroVo = nowHero ? GrowthHeroes::Row(nowHero->templateId) : nullptr;
    if (!nowHero || !staticHeroVo) return;
    const HeroVo& h = *nowHero;
    const StaticHeroVo& s = *staticHeroVo;

    std::string iconName = s.icon;
    // An awakened hero uses the icon of its awakening skin; if a table or row is missing on the
    // way, the plain icon stays.
    if (HeroAttrHooks::IsJueXing(h.templateId))
        if (const StaticDataPool* t = StaticDataPool::instance; t && t->staticJueXingPool && t->staticPiFuPool)
            if (const StaticJueXingVo* jx = t->staticJueXingPool->GetStaticDataVo(h.templateId))
                if (const StaticPiFuVo* skin = t->staticPiFuPool->GetStaticDataVo(jx->skinId, h.templateId))
                    iconName = skin->icon;
    if (plat::UITexture* full = heroFull.Get()) {
        const AssetPtr pic = ResourceManager::GetHeroFull(iconName + "full");
        // An asset that is missing or not a texture sets an empty name.
        full->SetTexture(pic && pic->kind == plat::AssetKind::Texture ? pic->name : std::string());
    }

    ScreenKit::Text(txtName, s.heroName);
    ScreenKit::Text(txtJie, "+" + std::to_string(h.pinjie));
    ScreenKit::Text(txtDown, "+" + std::to_string(h.pinjie - 1));
    const int zs = HeroAttrHooks::ZhuanShen();
    // Fills the two labels of one attribute: the present value, and the same value one rank lower.
    auto pair = [&](const plat::Ref<plat::UILabel>& now, const plat::Ref<plat::UILabel>& down, const char* type,
                    int32_t value) {
        ScreenKit::Text(now, std::to_string(value));
        ScreenKit::Text(down, Cut(lowLevelAttValue(type, float(value), h, s, zs)));
    };
    pair(txtLiLiang, txtLiLiangDown, "liliang", h.liliang);
    pair(txtZhiLi, txtZhiLiDown, "zhili", h.zhili);
    pair(txtTiZhi, txtTiZhiDown, "tizhi", h.tizi);
    pair(txtMinJie, txtMinJieDown, "minjie", h.mingjie);
    pair(txtRenXing, txtRenXingDown, "renxing", h.renxing);

    if (HeroIcon* i = heroInfo.Get()) i->CreateHeroVo(nowHero);
    if (HeroIcon* i = heroNow.Get()) i->CreateHeroVo(nowHero);
    // New copies are made on each redraw, so a confirmation panel that is already open keeps the
    // pair it was given.
    std::tie(hero1, hero2) = MakeCopies(h, s);
    if (HeroIcon* i = heroResult1.Get()) i->CreateHeroVo(hero1);
    if (HeroIcon* i = heroResult2.Get()) i->CreateHeroVo(hero2);
    // Only a look: a grey button still splits.
    AITool::SetImgGrey(btnChaiFen.Get(), h.pinjie < 4);
}

void ChaiJiePanel::BtnClick(plat::GameObject* btn) {
    UIManager* ui = UIManager::instance;
    if (!btn || !ui) return;
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::ChaiJieRulePanel);
        return;
    }
    // The copies exist only after a complete ShowView, so a tap before that does nothing.
    if (btn != btnChaiFen.Get() || !nowHero || !hero1 || !hero2) return;
    // The rules are checked at the tap, against the hero as last looked up.
    const std::string refusal =
        Refusal(*nowHero, HeroAttrHooks::IsJueXing(nowHero->templateId), BeingAwakened());
    if (!refusal.empty()) return ScreenKit::Tip(refusal);
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ChaiJieConfirmPanel);
    if (auto* confirm = go ? go->GetComponent<ChaiJieConfirmPanel>() : nullptr)
        confirm->Create(hero1, hero2, staticHeroVo);
}

void ChaiJiePanel::OpenResultPanel(const EventParam& obj) {
    // The event carries a pointer to the JSON. The cast gives null for other content and the
    // pointer itself may be null, so both are tested.
    const auto* msg = std::any_cast<const nlohmann::json*>(&obj);
    bool split = false;
    if (msg && *msg) {
        const auto it = (*msg)->find("rId");
        // The same opcode also arrives for other reasons; only an integer rId equal to the split
        // packet's id counts as the reply to a split.
        split = it != (*msg)->end() && it->is_number_integer() && it->get<int>() == HeroJiangJiePacket::kPktId;
    }
    // The copy made before the request holds the values before the split.
    const std::shared_ptr<HeroVo> before = hero1;
    // Must be read before ShowView below, which replaces hero1 with a copy of the hero after the
    // split.
    if (split && before) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ChaiJieResultPanel);
        if (auto* result = go ? go->GetComponent<ChaiJieResultPanel>() : nullptr) result->Create(before);
    }
    ShowView();
}
