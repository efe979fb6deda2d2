/*
 * Fills the card from a hero record and keeps a set of growth flags that are merged into one red
 * dot. Create stores the record and its table row, and Draw sets the fixed parts before running
 * the three updaters for numbers, assists and shenQi. Afterwards the listeners registered in
 * OnCreated refresh only the flags their push can change. The answers behind the flags come from
 * the hooks in BuZhenReads, so the card holds results and no growth rules of its own.
 */
#include "battle/lineup/BuZhenInfoCell.h"

#include <string>
#include <utility>

#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenReads.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/model/HeroVo.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

namespace {
constexpr int kSkillLevel = 36; // campaign level from which skill raises count

// Sprite names for one hero colour: the badge, the frame of the card and the strip behind the
// name.
struct QualitySprites {
    const char* badge;
    const char* frame;
    const char* nameBg;
};
// Colours count from 1, so colour 5 reads k[4], the "ss" row. Anything outside 1 to 6 gives null,
// and Draw then leaves the sprites as they are.
const QualitySprites* Quality(int color) {
    static const QualitySprites k[] = {{"c", "buzhen_hui", "img_namebg_bai"},    {"b", "buzhen_lv", "img_namebg_lv"},
                                       {"a", "buzhen_lan", "img_namebg_lan"},    {"s", "buzhen_zi", "img_namebg_zi"},
                                       {"ss", "buzhen_cheng", "img_namebg_cheng"}, {"sss", "buzhen_hong", "img_namebg_hong"}};
    return color >= 1 && color <= 6 ? &k[color - 1] : nullptr;
}
// Null for an unknown type, including the -1 that Draw passes when the hero has no table row.
const char* TypeIcon(int type) {
    switch (type) {
    case 0: return "quan";
    case 1: return "gongji";
    case 2: return "fuzhu";
    case 3: return "fangyu";
    default: return nullptr;
    }
}
void Show(const plat::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
} // namespace

void BuZhenInfoCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("container", container);
    v.Field("imgColor", imgColor);
    v.Field("imgColorBg", imgColorBg);
    v.Field("imgColorBgBuZhen", imgColorBgBuZhen);
    v.Field("imgType", imgType);
    v.Field("txtName", txtName);
    v.Field("txtNameMain", txtNameMain);
    v.Field("txtStarNum", txtStarNum);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
    v.Field("txtLevelMain", txtLevelMain);
    v.Field("groupZhuZhan", groupZhuZhan);
    v.Field("imgZhuZhan", imgZhuZhan);
    v.Field("redPoint", redPoint);
}

// Adding and removing walk the same table, so a push added here is also taken off in OnDestroyed.
// A listener left behind would call into a destroyed card.
void BuZhenInfoCell::Listen(bool on) {
    EventCenter* ec = EventCenter::instance;
    if (!ec) return;
    using Handler = void (BuZhenInfoCell::*)(const EventParam&);
    static const std::pair<int, Handler> kListened[] = {{Opcodes::RESPONSE_ROLE_INFO, &BuZhenInfoCell::OnRole},
                                                        {Opcodes::RESPONSE_ROLE_HERO_INFO, &BuZhenInfoCell::OnHeroes},
                                                        {Opcodes::RESPONSE_ZUZHAN, &BuZhenInfoCell::OnZhuZhan},
                                                        {Opcodes::RESPONSE_EQUIP, &BuZhenInfoCell::OnEquip},
                                                        {Opcodes::RESPONSE_PACKAGE, &BuZhenInfoCell::OnBag}};
    for (const auto& [pd, fn] : kListened) {
        if (on) ec->AddListener(pd, CallBackFunctionWithObject(this, fn));
        else ec->RemoveListener(pd, CallBackFunctionWithObject(this, fn));
    }
}

void BuZhenInfoCell::OnCreated() { Listen(true); }
void BuZhenInfoCell::OnDestroyed() { Listen(false); }

void BuZhenInfoCell::Create(std::shared_ptr<HeroVo> hero, const StaticHeroVo* row) {
    if (container) container->SetActive(hero != nullptr);
    // With no hero the record and row are dropped. The updaters and push handlers return early
    // from then on, and the same hero coming back later counts as new and is drawn in full.
    if (!hero) {
        nowHero = nullptr;
        staticHeroVo = nullptr;
        return;
    }
    // The same record again: its numbers already follow the pushes.
    if (hero == nowHero) return;
    // The row pointer is kept, not copied, so the hero table must outlive the card's use of it.
    nowHero = std::move(hero);
    staticHeroVo = row;
    Draw();
}

// Needs nowHero to be set; only Create calls it, right after storing the record. A card can change
// between the main role and another hero, so both branches set the visibility of every label and
// sprite they share instead of relying on the earlier state.
void BuZhenInfoCell::Draw() {
    const HeroVo& h = *nowHero;
    const StaticHeroVo* row = staticHeroVo;
    if (h.isMainRole) {
        Show(txtName.Get(), false);
        Show(txtNameMain.Get(), true);
        // The main role is shown under the player's own name from the role data, not under a name
        // from the hero table.
        if (txtNameMain) txtNameMain->SetText(DataPool::instance ? DataPool::instance->roleVo.roleName : std::string());
        Show(txtLevel.Get(), false);
        Show(txtLevelMain.Get(), true);
        for (const plat::Component* c : {static_cast<const plat::Component*>(txtStarNum.Get()), static_cast<const plat::Component*>(txtJie.Get()),
                                         static_cast<const plat::Component*>(imgColor.Get()), static_cast<const plat::Component*>(imgType.Get()),
                                         static_cast<const plat::Component*>(imgColorBg.Get())})
            Show(c, false);
        if (imgColorBgBuZhen) imgColorBgBuZhen->SetSpriteName("buzhen_zhujue");
    } else {
        Show(txtName.Get(), true);
        Show(txtNameMain.Get(), false);
        Show(txtLevel.Get(), true);
        Show(txtLevelMain.Get(), false);
        for (const plat::Component* c : {static_cast<const plat::Component*>(txtStarNum.Get()), static_cast<const plat::Component*>(txtJie.Get()),
                                         static_cast<const plat::Component*>(imgColor.Get()), static_cast<const plat::Component*>(imgType.Get()),
                                         static_cast<const plat::Component*>(imgColorBg.Get())})
            Show(c, true);
        if (txtName) {
            // Without a table row the template id stands in for the name, and the label's colour
            // is not touched.
            txtName->SetText(row ? row->heroName : std::to_string(h.templateId));
            if (row) txtName->SetColor(AITool::GetHeroNameColor(row->color));
        }
        if (const QualitySprites* q = Quality(row ? row->color : 0)) {
            if (imgColor) {
                imgColor->SetSpriteName(q->badge);
                imgColor->MakePixelPerfect();
            }
            if (imgColorBgBuZhen) imgColorBgBuZhen->SetSpriteName(q->frame);
            if (imgColorBg) imgColorBg->SetSpriteName(q->nameBg);
        }
        if (const char* t = TypeIcon(row ? row->type : -1); t && imgType) imgType->SetSpriteName(t);
    }
    // These run last because each reads nowHero and ends in UpdateRedPoint; the third call sees
    // the flags of all three.
    UpdateNumbers();
    UpdateZhuZhan();
    UpdateShenQi();
}

// The bond question needs both the table row and the record. The main role, a missing row or an
// unset hook all answer false.
bool BuZhenInfoCell::JiBan() const {
    const BuZhenReads& r = BuZhenReads::hooks;
    return nowHero && !nowHero->isMainRole && staticHeroVo && r.jiBan && r.jiBan(*staticHeroVo, *nowHero);
}

// Both level labels get the same text, since Draw has already chosen which of them is visible. A
// hero of level 30, rank 4 and 2 stars reads "Lv30", "+4" and "x2".
void BuZhenInfoCell::UpdateNumbers() {
    if (!nowHero) return;
    const HeroVo& h = *nowHero;
    const std::string level = "Lv" + std::to_string(h.level);
    if (txtLevel) txtLevel->SetText(level);
    if (txtLevelMain) txtLevelMain->SetText(level);
    if (txtJie) txtJie->SetText("+" + std::to_string(h.pinjie));
    if (txtStarNum) txtStarNum->SetText("x" + std::to_string(h.star));
    const BuZhenReads& r = BuZhenReads::hooks;
    // Below the skill level the flag keeps what it had.
    const bool skills = BuZhenPanel::CampaignLevel() >= kSkillLevel;
    if (h.isMainRole) {
        if (skills) blSkill = BuZhenReads::Ask(r.mainRoleSkill);
        blDanYao = BuZhenReads::Ask(r.mainDanYao);
        blZhuangBeiUp = BuZhenReads::Ask(r.mainZhuangBeiUp);
        blZhuangBeiStrength = BuZhenReads::Ask(r.mainZhuangBeiStrength);
        // The main role has no star-up, rank-up or bond of its own.
        blShengXing = blShengJie = blJiBan = false;
    } else {
        if (skills) blSkill = BuZhenReads::Ask(r.skillLevelUp, h);
        // One hook answers both questions: element 0 is star-up, element 1 is rank-up. An unset
        // hook counts as neither.
        const std::array<bool, 2> up = r.shengXingShengJie ? r.shengXingShengJie(h) : std::array<bool, 2>{false, false};
        blShengXing = up[0];
        blShengJie = up[1];
        blDanYao = BuZhenReads::Ask(r.danYao, h);
        blZhuangBeiUp = BuZhenReads::Ask(r.zhuangBeiUp, h);
        blZhuangBeiStrength = BuZhenReads::Ask(r.zhuangBeiStrength, h);
        blJiBan = JiBan();
    }
    UpdateRedPoint();
}

void BuZhenInfoCell::UpdateZhuZhan() {
    if (!nowHero) return;
    // The markers are drawn by the panel's shared helper, which the panel also uses for the hero
    // being placed; only the flag belongs to the card.
    BuZhenPanel::DrawZhuZhan(nowHero->templateId, groupZhuZhan.Get(), imgZhuZhan);
    blZhuZhan = BuZhenReads::Ask(BuZhenReads::hooks.zhuZhanCell, nowHero->templateId);
    UpdateRedPoint();
}

void BuZhenInfoCell::UpdateShenQi() {
    if (!nowHero) return;
    // None of the pushes in Listen leads here, so after Draw this flag changes only when other
    // code calls the method.
    blShenQi = BuZhenReads::Ask(BuZhenReads::hooks.shenQi, nowHero->templateId);
    UpdateRedPoint();
}

void BuZhenInfoCell::UpdateRedPoint() {
    if (!redPoint) return;
    // One set flag is enough, so a handler may refresh its own flag and leave the others at their
    // last value.
    const bool any = blSkill || blZhuangBeiStrength || blZhuangBeiUp || blJiBan || blDanYao || blShengXing ||
                     blShengJie || blShenQi || blZhuZhan;
    redPoint->SetActive(any && BuZhenPanel::CampaignLevel() >= 18);
}

void BuZhenInfoCell::OnRole(const EventParam&) {
    if (!nowHero) return;
    // Of the nine flags only the bond is asked again on a role push.
    blJiBan = JiBan();
    UpdateRedPoint();
}

// Name, frame and type icon stay as Draw set them; only the numbers and the flags tied to them are
// refreshed.
void BuZhenInfoCell::OnHeroes(const EventParam&) { UpdateNumbers(); }

void BuZhenInfoCell::OnZhuZhan(const EventParam&) { UpdateZhuZhan(); }

void BuZhenInfoCell::OnEquip(const EventParam&) {
    if (!nowHero) return;
    const BuZhenReads& r = BuZhenReads::hooks;
    // The main role has separate hooks that take no hero, so each equipment question is chosen by
    // isMainRole.
    blZhuangBeiUp = nowHero->isMainRole ? BuZhenReads::Ask(r.mainZhuangBeiUp) : BuZhenReads::Ask(r.zhuangBeiUp, *nowHero);
    blZhuangBeiStrength =
        nowHero->isMainRole ? BuZhenReads::Ask(r.mainZhuangBeiStrength) : BuZhenReads::Ask(r.zhuangBeiStrength, *nowHero);
    UpdateRedPoint();
}

// The dot shows the new value at its next redraw.
void BuZhenInfoCell::OnBag(const EventParam&) {
    if (!nowHero) return;
    const BuZhenReads& r = BuZhenReads::hooks;
    blDanYao = nowHero->isMainRole ? BuZhenReads::Ask(r.mainDanYao) : BuZhenReads::Ask(r.danYao, *nowHero);
}
