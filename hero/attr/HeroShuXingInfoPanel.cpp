/*
 * Fills the attribute sheet in two passes: ShowStatic draws what comes from the table row,
 * ShowView what comes from the live hero. Create stores both sources and runs the passes in that
 * order; later hero events run ShowView alone, which looks the hero up again by index. Taps take a
 * separate path: Start binds the widgets, TypeOf turns the tapped object into a description type,
 * and BtnClick opens or reuses one description panel. The sheet remembers that panel so that
 * closing or destroying the sheet can take down its own one.
 */
#include "hero/attr/HeroShuXingInfoPanel.h"

#include <cstdio>
#include <string>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/attr/HeroShuXing.h"
#include "hero/attr/HeroShuXingDescPanel.h"
#include "hero/attr/HeroTables.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/model/HeroModel.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/UITool.h"

namespace {

// Template id that selects the reduced layout in ShowStatic and hides the LabJie text in ShowView.
constexpr int kMainRoleTemplate = 80000001;


// Collects the direct children that are active and carry a widget, so hidden ones take no room
// when a row is centred. A null container gives an empty list.
std::vector<plat::Widget*> ChildWidgets(plat::Widget* container) {
    std::vector<plat::Widget*> list;
    if (!container) return list;
    for (const auto& c : container->gameObject()->children())
        if (c->activeSelf())
            if (auto* w = c->GetComponent<plat::Widget>()) list.push_back(w);
    return list;
}

} // namespace

void HeroShuXingInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("TexHeroIcon", TexHeroIcon);
    v.Field("LabHeroName", LabHeroName);
    v.Field("nameContainer", nameContainer);
    v.Field("txtExp", txtExp);
    v.Field("groupYangCheng", groupYangCheng);
    v.Field("LabJie", LabJie);
    v.Field("starLst", starLst);
    v.Field("txtLevel", txtLevel);
    v.Field("SprColor", SprColor);
    v.Field("SprColorBg", SprColorBg);
    v.Field("SprJueXing", SprJueXing);
    v.Field("LabZhiYeDingWei", LabZhiYeDingWei);
    v.Field("LabZhongZu", LabZhongZu);
    v.Field("LabZhanDouZhiZe", LabZhanDouZhiZe);
    v.Field("LabShiFaLv", LabShiFaLv);
    v.Field("LabKangBaoLv", LabKangBaoLv);
    v.Field("LabBaoJiLv", LabBaoJiLv);
    v.Field("alignShiFa", alignShiFa);
    v.Field("alignKangBao", alignKangBao);
    v.Field("alignBaoJi", alignBaoJi);
    v.Field("LabLife", LabLife);
    v.Field("LabSpeed", LabSpeed);
    v.Field("LabPhysicAttack", LabPhysicAttack);
    v.Field("LabMagicAttack", LabMagicAttack);
    v.Field("LabPhysicDefense", LabPhysicDefense);
    v.Field("LabMagicDefense", LabMagicDefense);
    v.Field("LabTiZhi", LabTiZhi);
    v.Field("LabMingJie", LabMingJie);
    v.Field("LabLiLiang", LabLiLiang);
    v.Field("LabZhiLi", LabZhiLi);
    v.Field("LabRenXing", LabRenXing);
    v.Field("btnShiFaLv", btnShiFaLv);
    v.Field("btnKangBaoLv", btnKangBaoLv);
    v.Field("btnBaoJiLv", btnBaoJiLv);
    v.Field("SprLife", SprLife);
    v.Field("SprSpeed", SprSpeed);
    v.Field("SprPhysicAttack", SprPhysicAttack);
    v.Field("SprMagicAttack", SprMagicAttack);
    v.Field("SprPhysicDefense", SprPhysicDefense);
    v.Field("SprMagicDefense", SprMagicDefense);
    v.Field("HeroDescContainer", HeroDescContainer);
    v.Field("AttributeContainer", AttributeContainer);
    v.Field("objLeYuanAdd", objLeYuanAdd);
    v.Field("txtLeYuanAdd", txtLeYuanAdd);
}

// The five labels are bound through their game objects, because BtnClick receives a game object
// and TypeOf compares against the same one. Unset references are skipped.
void HeroShuXingInfoPanel::Start() {
    BasePanel::Start();
    auto bind = [this](plat::GameObject* go) {
        if (!go) return;
        BindTap(this, go, "BtnClick", &HeroShuXingInfoPanel::BtnClick);
    };
    for (auto* b : {&btnShiFaLv, &btnKangBaoLv, &btnBaoJiLv, &SprLife, &SprSpeed, &SprPhysicAttack, &SprMagicAttack,
                    &SprPhysicDefense, &SprMagicDefense})
        bind(b->Get());
    for (auto* l : {&LabTiZhi, &LabMingJie, &LabLiLiang, &LabZhiLi, &LabRenXing})
        if (l->Get()) bind(l->Get()->gameObject());
    if (EventCenter* ev = EventCenter::instance) {
        ev->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroShuXingInfoPanel::OnHeroes));
        // Records that the listener was really added; without an event centre at this point
        // OnDestroyed has nothing to remove.
        listening_ = true;
    }
}

void HeroShuXingInfoPanel::OnDestroyed() {
    // Removal names the same object and method pair that Start registered. Leaving it registered
    // would let a later hero event call into a destroyed panel.
    if (EventCenter* ev = EventCenter::instance; ev && listening_)
        ev->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroShuXingInfoPanel::OnHeroes));
    listening_ = false;
    CloseDesc(); // destroyed without closing (a scene change)
    BasePanel::OnDestroyed();
}

void HeroShuXingInfoPanel::RemovePanel() { CloseDesc(); }

// Destroys the description panel when the one now registered under that id is the one this sheet
// remembers; a panel opened by someone else stays. The reference is cleared in either case, so a
// second call, from OnDestroyed after RemovePanel, does nothing.
void HeroShuXingInfoPanel::CloseDesc() {
    UIManager* ui = UIManager::instance;
    if (heroShuXingDescPanel && ui && ui->GetPanelById(PANEL_ID::HeroShuXingDescPanel) == heroShuXingDescPanel->gameObject())
        ui->Destroy(PANEL_ID::HeroShuXingDescPanel);
    heroShuXingDescPanel = {};
}

void HeroShuXingInfoPanel::OnHeroes(const EventParam& obj) { ShowView(obj); }

void HeroShuXingInfoPanel::OnRecord(const HeroShuXingInfoArgs& record) {
    Create(record.hero, record.row, record.showLeYuanAdd, record.leYuanAdd);
}

// On a null hero or row it logs and returns before touching any member, so the sheet keeps what it
// showed. The row is held as a plain pointer and must outlive its use here, while the hero is
// shared.
void HeroShuXingInfoPanel::Create(std::shared_ptr<HeroVo> hero, const StaticHeroVo* row, bool showLeYuanAdd,
                                  float leYuanAdd) {
    if (!hero || !row) {
        plat::Log::Error("HeroShuXingInfoPanel.Create without a hero or its row");
        return;
    }
    nowHero = std::move(hero);
    staticHero = row;
    ShowStatic();
    // The empty parameter marks this as the sheet's own refresh: a hero the model doesn't hold is
    // then drawn from the object passed in instead of closing the panel.
    ShowView({});
    ScreenKit::Show(objLeYuanAdd, showLeYuanAdd);
    if (showLeYuanAdd) ShowLeYuanAdd(leYuanAdd);
}

void HeroShuXingInfoPanel::ShowLeYuanAdd(float leYuanAdd) {
    char buf[32];
    // Seven significant digits hide float noise and drop trailing zeros: 0.15f prints as 0.15,
    // giving "+0.15", where nine digits would show 0.150000006.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(leYuanAdd));
    ScreenKit::Text(txtLeYuanAdd, std::string("+") + buf);
}

// Needs both the row and the hero, since the awakening mark depends on the hero's isMainRole flag
// as well as on the template id.
void HeroShuXingInfoPanel::ShowStatic() {
    if (!staticHero || !nowHero) return;
    const StaticHeroVo& row = *staticHero;
    if (plat::UITexture* t = TexHeroIcon.Get()) {
        const AssetPtr icon = ResourceManager::GetHeroIcon(row.icon);
        // Uses the resolved asset's name when it really is a texture, otherwise falls back to a
        // path built from the row's icon name.
        t->SetTexture(icon && icon->kind == plat::AssetKind::Texture ? icon->name : "PicRes/heroIcon/" + row.icon);
    }
    plat::UILabel* name = LabHeroName.Get();
    // The main role's template hides the description block, moves the attributes to local y 45 and
    // takes its name from the player's role data, not from the row.
    if (row.templeteId == kMainRoleTemplate) {
        ScreenKit::Show(HeroDescContainer, false);
        if (plat::GameObject* a = AttributeContainer.Get()) a->SetLocalPosition({0, 45, 0});
        ScreenKit::Show(groupYangCheng, false);
        if (name) {
            name->SetText(DataPool::instance ? DataPool::instance->roleVo.roleName : std::string());
            name->SetColor(AITool::GetHeroNameColor(0));
        }
        if (plat::UISprite* bg = SprColorBg.Get()) bg->SetSpriteName("img_xiangqingbg_zhujue");
    } else {
        ScreenKit::Text(LabZhiYeDingWei, row.GetAttackTypeDesc() + row.GetHeroTypeDesc());
        ScreenKit::Text(LabZhongZu, HeroZhongZu::GetZhongZuName(row.zhongzu));
        ScreenKit::Text(LabZhanDouZhiZe, HeroZhongZu::JoinLines(row.battleDuty, " "));
        if (name) {
            name->SetText(row.heroName);
            name->SetColor(AITool::GetHeroNameColor(row.color));
        }
        static const char* backs[] = {"img_xiangqingbg_bai", "img_xiangqingbg_lv", "img_xiangqingbg_lan",
                                      "img_xiangqingbg_zi", "img_xiangqingbg_cheng", "img_xiangqingbg_hong"};
        // Colours 1 to 6 map to backs[0] to backs[5], so colour 3 picks img_xiangqingbg_lan. Any
        // other value leaves both sprites as they are, and the check keeps the index inside the
        // array.
        if (row.color >= 1 && row.color <= 6) {
            ScreenKit::ColorLetter(SprColor, row.color);
            if (plat::UISprite* bg = SprColorBg.Get()) bg->SetSpriteName(backs[row.color - 1]);
        }
    }
    // The mark needs three things together: a positive ZhuanShen value, a hero that isn't the main
    // role, and an awakening row for its template. It then shows in full colour once awakened, and
    // as a black silhouette with a grey label before that.
    const bool mark = HeroAttrHooks::ZhuanShen() > 0 && !nowHero->isMainRole && HeroTables::JueXing(row.templeteId);
    ScreenKit::Show(SprJueXing, mark);
    if (mark)
        if (plat::UISprite* s = SprJueXing.Get()) {
            const bool awakened = HeroAttrHooks::IsJueXing(row.templeteId);
            s->SetColor(awakened ? plat::Color(1, 1, 1, 1) : plat::Color(0, 0, 0, 1));
            if (auto* l = s->gameObject()->GetComponentInChildren<plat::UILabel>())
                l->SetColor(awakened ? plat::Color(0.6f, 0, 0, 1) : plat::Color(0.49f, 0.49f, 0.49f, 1));
        }
    // Built last, because the name's text and the mark's visibility decide what stands in the row;
    // a hidden mark is left out so that it takes no room.
    std::vector<plat::Widget*> line;
    if (name) line.push_back(name);
    if (mark) line.push_back(SprJueXing.Get());
    if (plat::Widget* c = nameContainer.Get()) UITool::SetWidgetLeft(c, line, 0);
}

// Redraws the values that change during play. It can run from Create or from a hero event, and the
// parameter is tested just for whether it holds a value; its content isn't read.
void HeroShuXingInfoPanel::ShowView(const EventParam& obj) {
    if (!nowHero) return;
    DataPool* pool = DataPool::instance;
    // Looked up by index because the model may by now hold a different object for the same hero;
    // the stored pointer alone could show old numbers.
    std::shared_ptr<HeroVo> fresh = pool && pool->heroModel ? pool->heroModel->GetHero(nowHero->index) : nullptr;
    if (!fresh && obj.has_value()) {
        // The hero is gone (dismantled or merged): its sheet has nothing left to show.
        plat::Log::Info("HeroShuXingInfoPanel: hero " + std::to_string(nowHero->index) + " left, closing");
        if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::HeroShuXingInfoPanel);
        // Returns at once, since the widgets below belong to the panel just handed over for
        // destruction.
        return;
    }
    if (fresh) nowHero = fresh;
    // Bound after the swap above: a reference taken earlier would refer to the previous object,
    // which the assignment may have freed.
    const HeroVo& h = *nowHero;
    ScreenKit::Text(txtExp, std::to_string(h.exp) + "/" + std::to_string(h.nextExp));
    // Stars beyond the hero's count are tinted black, not hidden: with star 3 and five sprites,
    // indices 0 to 2 are white and 3 and 4 black.
    for (size_t i = 0; i < starLst.size(); ++i)
        if (plat::UISprite* s = starLst[i].Get())
            s->SetColor(int(i) < h.star ? plat::Color(1, 1, 1, 1) : plat::Color(0, 0, 0, 1));
    const bool mainTemplate = staticHero && staticHero->templeteId == kMainRoleTemplate;
    ScreenKit::Show(LabJie, !mainTemplate);
    if (!mainTemplate) ScreenKit::Text(LabJie, "+" + std::to_string(h.pinjie));
    ScreenKit::Show(txtLevel, h.isMainRole);
    // The level comes from the player's role data, not from the hero, and shows as 0 when there is
    // no data pool.
    if (h.isMainRole) ScreenKit::Text(txtLevel, "Lv." + std::to_string(pool ? pool->roleVo.level : 0));
    // The displayed rate is the computed cast rate plus the hero's own shifalv value; the cast to
    // 64 bits comes before the addition.
    ScreenKit::Text(LabShiFaLv, int64_t(HeroShuXing::SkillCastRate(h)) + h.shifalv);
    ScreenKit::Text(LabKangBaoLv, h.crikang);
    ScreenKit::Text(LabBaoJiLv, h.cri);
    // Centring follows the three rate texts above, as new digits can change the width of the
    // labels being placed.
    for (auto* a : {&alignShiFa, &alignKangBao, &alignBaoJi})
        if (plat::Widget* w = a->Get()) UITool::SetWidgetCenter(w, ChildWidgets(w), true, 0);
    ScreenKit::Text(LabLife, h.hp);
    ScreenKit::Text(LabSpeed, h.speed);
    ScreenKit::Text(LabPhysicAttack, h.attack);
    ScreenKit::Text(LabMagicAttack, h.skillAttack);
    ScreenKit::Text(LabPhysicDefense, h.defence);
    ScreenKit::Text(LabMagicDefense, h.skillDefence);
    ScreenKit::Text(LabTiZhi, h.tizi);
    ScreenKit::Text(LabMingJie, h.mingjie);
    ScreenKit::Text(LabLiLiang, h.liliang);
    ScreenKit::Text(LabZhiLi, h.zhili);
    ScreenKit::Text(LabRenXing, h.renxing);
}

// The numbers are positions in the description panel's text table, counted from 1, so they must
// change together with it: btnSpr and label targets cover 1 to 14, and 15 isn't returned here.
int HeroShuXingInfoPanel::TypeOf(const plat::GameObject* b) const {
    // Without this check a null target would equal the first unset reference, whose Get() is also
    // null, and come back as a real type.
    if (!b) return 0;
    auto is = [b](const plat::Ref<plat::GameObject>& r) { return r.Get() == b; };
    auto isLabel = [b](const plat::Ref<plat::UILabel>& r) { return r.Get() && r.Get()->gameObject() == b; };
    if (is(btnShiFaLv)) return 13;
    if (is(btnKangBaoLv)) return 12;
    if (is(btnBaoJiLv)) return 11;
    if (is(SprLife)) return 6;
    if (is(SprSpeed)) return 14;
    if (is(SprPhysicAttack)) return 7;
    if (is(SprMagicAttack)) return 8;
    if (is(SprPhysicDefense)) return 9;
    if (is(SprMagicDefense)) return 10;
    if (isLabel(LabTiZhi)) return 4;
    if (isLabel(LabMingJie)) return 2;
    if (isLabel(LabLiLiang)) return 1;
    if (isLabel(LabZhiLi)) return 3;
    if (isLabel(LabRenXing)) return 5;
    return 0;
}

void HeroShuXingInfoPanel::BtnClick(plat::GameObject* btn) {
    const int type = TypeOf(btn);
    // Unknown targets leave before the open, so they can't bring up a panel with no text chosen.
    if (type == 0) return;
    // The first tap opens the panel and later taps reuse it while the reference still resolves,
    // moving it and changing its text. A tap on btnBaoJiLv gives type 11 and the 暴击率 entry.
    HeroShuXingDescPanel* desc = heroShuXingDescPanel.Get();
    if (!desc) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeroShuXingDescPanel);
        desc = go ? go->GetComponent<HeroShuXingDescPanel>() : nullptr;
        if (!desc) return;
        heroShuXingDescPanel = plat::Ref<HeroShuXingDescPanel>(desc);
    }
    desc->gameObject()->SetActive(true);
    desc->Create(type, btn->WorldPosition());
}
