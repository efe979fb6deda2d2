/*
 * Draws one pill row from the current data and turns its taps into requests. Create fixes the hero
 * index and pill type; Show then looks up the hero, the owned count and the cap afresh and stores
 * maxValue and nowValue, which BtnClick uses as its limits. A tap changes neither bonus nor count
 * itself: it sends a HeroDanYaoPacket, and a later bag or hero event runs Show again. The click
 * flag joins the two halves, set by Use and cleared by Show.
 */
#include "herocraft/pills/HeroDanYaoBar.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hero/model/HeroModel.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/pills/HeroDanYaoPacket.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroDanYaoPool.h"
#include "startup/config/StaticItemPool.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/PanelLoader.h"

namespace {
constexpr float kEftTime = 2.f;
}

// Each division drops its remainder before the subtraction, so whole tens are counted: cap 120 and
// bonus 35 give 12 - 3 = 9 pills, or 5 when only 5 are owned. The result can be 0 or negative, so
// a caller must test it before sending.
int32_t HeroDanYaoBar::YiJianNum(int32_t maxValue, int32_t nowValue, int32_t owned) {
    const int32_t n = maxValue / 10 - nowValue / 10;
    return n < owned ? n : owned;
}

const StaticItemVo* HeroDanYaoBar::PillItem(int type) {
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticItemPool) return nullptr;
    // The loop binds rows by reference, so the address returned is that of the pool's own row and
    // must not be kept across a refill of the table.
    for (const StaticItemVo& r : t->staticItemPool->datapool)
        if (r.itemType == type) return &r;
    return nullptr;
}

std::string HeroDanYaoBar::TypeName(int type) {
    switch (type) {
    case 21: return "力量";
    case 22: return "智力";
    case 23: return "敏捷";
    case 24: return "体质";
    case 25: return "韧性";
    default: return {};
    }
}

int32_t HeroDanYaoBar::Cap(int type, int32_t level) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroDanYaoVo* row =
        t && t->staticHeroDanYaoPool ? t->staticHeroDanYaoPool->GetStaticDataVo(level) : nullptr;
    // A cap of 0 makes Full() true, so a level without a row refuses pills instead of leaving them
    // unlimited.
    if (!row) return 0;
    switch (type) {
    case 21: return row->liliang;
    case 22: return row->zhili;
    case 23: return row->mingjie;
    case 24: return row->tizi;
    case 25: return row->rengxing;
    default: return 0;
    }
}

int32_t HeroDanYaoBar::Bonus(const HeroVo& h, int type) {
    switch (type) {
    case 21: return h.addliliang;
    case 22: return h.addzhili;
    case 23: return h.addmingjie;
    case 24: return h.addtizi;
    case 25: return h.addrenxing;
    default: return 0;
    }
}

void HeroDanYaoBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("progress", progress);
    v.Field("txtProgress", txtProgress);
    v.Field("icon", icon);
    v.Field("txtName", txtName);
    v.Field("txtNum", txtNum);
    v.Field("btnUse", btnUse);
    v.Field("btnYiJian", btnYiJian);
    v.Field("btnSuo", btnSuo);
    v.Field("btnJieSuo", btnJieSuo);
    v.Field("btnReset", btnReset);
    v.Field("texiao", texiao);
}

void HeroDanYaoBar::Start() {
    started_ = true;
    for (auto* b : {&btnUse, &btnYiJian, &btnSuo, &btnJieSuo, &btnReset})
        if (plat::GameObject* go = b->Get())
            BindTap(this, go, "BtnClick", &HeroDanYaoBar::BtnClick);
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &HeroDanYaoBar::Show));
        bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroDanYaoBar::Show));
    }
}

void HeroDanYaoBar::OnDestroyed() {
    // Listeners exist only once Start has run. Each removal must name the same object and method
    // as Start did, or the bus would go on calling Show on a destroyed row.
    if (!started_) return;
    if (EventCenter* bus = EventCenter::instance) {
        bus->RemoveListener(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &HeroDanYaoBar::Show));
        bus->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroDanYaoBar::Show));
    }
}

// The hero is looked up by index on each call, so a redraw reads what the model holds now. The raw
// pointer owns nothing; the dialog callbacks keep the index instead.
HeroVo* HeroDanYaoBar::Hero() const {
    const HeroModel* m = GrowthHeroes::Model();
    const auto h = m ? m->GetHero(nowHeroIndex) : nullptr;
    return h.get();
}

int32_t HeroDanYaoBar::Owned() const {
    const PackageModel* bag = DataPool::instance ? DataPool::instance->packageModel.get() : nullptr;
    // An itemId of 0 means Create found no pill of this type; that counts as none owned, without
    // asking the bag.
    const auto entry = bag && itemId ? bag->GetItemByTemplateId(itemId) : nullptr;
    return entry ? entry->num : 0;
}

void HeroDanYaoBar::Create(int32_t heroIndex, int type) {
    nowHeroIndex = heroIndex;
    itemType = type;
    const StaticItemVo* item = PillItem(type);
    itemId = item ? item->recordId : 0;
    // Show reads the index, type and item id, so it has to come after all three are set.
    Show();
}

void HeroDanYaoBar::Show(const EventParam&) {
    const HeroVo* h = Hero();
    if (!h) return;
    click = false;
    const StaticItemVo* item = PillItem(itemType);
    ScreenKit::Text(txtNum, std::to_string(Owned()));
    ScreenKit::Text(txtName, item ? item->name : std::string());
    ScreenKit::PublicIcon(icon, item ? item->icon : std::string());
    if (itemType >= kFirstType && itemType <= kLastType) {
        maxValue = Cap(itemType, h->level);
        nowValue = Bonus(*h, itemType);
        const bool locked = h->GetDanYaoLock(itemType) != 0;
        ScreenKit::Show(btnJieSuo, locked);
        ScreenKit::Show(btnSuo, !locked);
    }
    // A level without a pill row (or a cap of 0) draws an empty bar rather than dividing by 0.
    if (plat::UISprite* bar = progress.Get()) bar->SetFillAmount(maxValue > 0 ? float(nowValue) / float(maxValue) : 0.f);
    ScreenKit::Text(txtProgress, std::to_string(nowValue) + "/" + std::to_string(maxValue));
}

void HeroDanYaoBar::BtnClick(plat::GameObject* btn) {
    HeroVo* h = Hero();
    if (!h || !btn) return;
    const bool use = btn == btnUse.Get(), yiJian = btn == btnYiJian.Get();
    if (use || yiJian) {
        // The checks run in the order lock, stock, cap, and the first that fails gives the only
        // tip.
        if (h->GetDanYaoLock(itemType) == 1) return ScreenKit::Tip("该属性已上锁");
        const int32_t owned = Owned();
        if (owned <= 0) return ScreenKit::Tip("数量不足");
        if (Full()) return ScreenKit::Tip("数量已满");
        const int32_t n = use ? 1 : YiJianNum(maxValue, nowValue, owned);
        if (n > 0) Use(n);
        return;
    }
    const int32_t heroIndex = h->index;
    if (btn == btnSuo.Get() || btn == btnJieSuo.Get()) {
        // Unlocking is sent at once; only locking asks first.
        if (h->GetDanYaoLock(itemType) != 0) return SendLock(heroIndex, true);
        // The answer may come after the row is gone, so the dialog holds a Ref and tests it rather
        // than capturing this.
        plat::Ref<HeroDanYaoBar> self(this);
        ScreenKit::Confirm("上锁后，将无法使用药剂提升当前属性，是否继续？", gameObject(), [self, heroIndex] {
            if (HeroDanYaoBar* bar = self.Get()) bar->SendLock(heroIndex, false);
        });
        return;
    }
    if (btn == btnReset.Get()) {
        // Hero and type are copied at the tap and the row itself is not captured, so a confirmed
        // reset applies to what the question named even if the panel has paged on.
        const int type = itemType;
        ScreenKit::Confirm("[86C4FF]是否确定清空" + TypeName(type) + "属性的所有加成？\n[-][FF4565]重置后药水不返还[-]",
                          gameObject(), [heroIndex, type] {
                              HeroDanYaoPacket pkt;
                              pkt.heroIndex = heroIndex;
                              pkt.itemId = HeroDanYaoPacket::kReset;
                              pkt.num = type;
                              ScreenKit::Send(pkt);
                          });
    }
}

// The same packet locks and unlocks, with num carrying the pill type instead of a quantity.
// wasLocked only picks the tip, which appears without waiting for a reply.
void HeroDanYaoBar::SendLock(int32_t heroIndex, bool wasLocked) {
    HeroDanYaoPacket pkt;
    pkt.heroIndex = heroIndex;
    pkt.itemId = HeroDanYaoPacket::kLock;
    pkt.num = itemType;
    ScreenKit::Send(pkt);
    ScreenKit::Tip(wasLocked ? "药剂已解锁" : "药剂已上锁");
}

void HeroDanYaoBar::Use(int32_t n) {
    // A second tap before the next redraw stops here, ahead of the sound, the effect and the
    // packet.
    if (click) return;
    ScreenKit::Sound("13_UseDanYao");
    if (plat::GameObject* holder = texiao.Get())
        if (plat::GameObject* eft = PanelLoader::Instantiate("Effects/zhanlishuxing/lvguang01", holder)) {
            eft->SetLocalPosition({0, 0, 0});
            eft->SetLocalScale({1, 1, 1});
            // The effect may be destroyed along with its row before the time is up, so the
            // callback goes through a reference and tests it before destroying.
            plat::ObjRef ref(eft);
            ScreenKit::After(kEftTime, eft, [ref] {
                if (auto* o = dynamic_cast<plat::GameObject*>(ref.Get())) o->runtime()->Destroy(o);
            });
        }
    HeroDanYaoPacket pkt;
    pkt.heroIndex = nowHeroIndex;
    pkt.itemId = itemId;
    pkt.num = n;
    ScreenKit::Send(pkt);
    click = true;
}
