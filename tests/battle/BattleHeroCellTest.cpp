#include "BattleFixture.h"

#include "battle/replay/BattleHeroCell.h"
#include "battle/replay/BattlePanel.h"
#include "battle/replay/CriEft.h"
#include "battle/replay/HpCutDown.h"
#include "battle/replay/HpUp.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

namespace {

class HeroCellTest : public BattleFixture {
protected:
    HeroCellTest() {
        layer = runtime().Create("layer", stage);
        numLayer = runtime().Create("numLayer", stage);
        EventCenter::instance->AddListener(GameEventTypeDefine::ChangeBossHp,
                                           CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& p) {
                                               bossEvents.push_back(std::any_cast<std::string>(p));
                                           }));
    }

    BattleHeroCell* Make(int camp, int pos, int64_t hp, int64_t initHp, int tpl = 10001, int64_t startHp = 0) {
        plat::GameObject* go = cache.Instantiate(runtime(), "UI/BattlePanel/BattleHeroCell", layer);
        auto* cell = go->GetComponent<BattleHeroCell>();
        BattleHero h;
        h.camp = camp;
        h.pos = pos;
        h.hp = hp;
        h.initHp = initHp;
        h.templeteId = tpl;
        h.startHp = startHp;
        go->SetLocalPosition({100, 50, 0});
        cell->Create(h, 3, numLayer, 45, {}, {1, 0, 0, 1});
        cell->startPoint = {100, 50, 0};
        return cell;
    }

    static LogHero Hit(std::vector<int64_t> hps, std::vector<int> kinds) {
        LogHero l;
        l.changeHps = std::move(hps);
        l.typeHps = std::move(kinds);
        return l;
    }

    // The floating numbers and effects shown so far, by template name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& c : numLayer->children())
            if (!c->IsDestroying()) out.push_back(c->name());
        return out;
    }
    template <class T>
    std::vector<int32_t> Values() const {
        std::vector<int32_t> out;
        for (const auto& c : numLayer->children())
            if (auto* n = c->GetComponent<T>()) out.push_back(n->value);
        return out;
    }

    plat::GameObject* layer = nullptr;
    plat::GameObject* numLayer = nullptr;
    std::vector<std::string> bossEvents;
};

} // namespace

// The HP follows the record at once, clamped to 0..initHp; each number shows the amount the
// record gives, 32-bit clamped, and the bar the final HP from the first number on.
TEST_F(HeroCellTest, HpChangesAddOrSubtractByKindAndShowTheirNumbers) {
    BattleHeroCell* a = Make(1, 0, 500, 1000);
    a->ChangeHp(Hit({700}, {1}));
    EXPECT_EQ(a->nowHp, 0);
    Frame(kStep);
    EXPECT_EQ(Values<HpCutDown>(), std::vector<int32_t>{700});
    EXPECT_EQ(a->hp->gameObject()->localScale().x, 0);

    BattleHeroCell* b = Make(1, 1, 900, 1000);
    b->ChangeHp(Hit({300}, {3}));
    EXPECT_EQ(b->nowHp, 1000);

    BattleHeroCell* c = Make(2, 0, 0, 1000);
    c->ChangeHp(Hit({400}, {5}));
    EXPECT_EQ(c->nowHp, 400);
    Frame(kStep);
    EXPECT_EQ(Values<HpUp>(), (std::vector<int32_t>{300, 400}));

    BattleHeroCell* d = Make(2, 1, 800, 1000);
    d->ChangeHp(Hit({0, 100, 5000000000LL}, {2, 6, 4}));
    EXPECT_EQ(d->nowHp, 0);
    Run(0.5);
    int dodges = 0;
    for (const std::string& n : Shown()) dodges += n == "DodgyEft";
    EXPECT_EQ(dodges, 1);
    EXPECT_EQ(Values<CriEft>(), std::vector<int32_t>{2147483647});
}

// Numbers of one action come 0.15 s / speed apart; a round start staggers them by 0.1 s from
// its own offset and checks for death 0.1 s after the last.
TEST_F(HeroCellTest, NumbersAreStaggeredAndTheRoundStartChecksForDeathAfterThem) {
    BattleHeroCell* a = Make(1, 0, 3000, 3000);
    a->ChangeHp(Hit({1, 1, 1}, {1, 1, 1}));
    std::vector<double> seen;
    for (double t = 0; t < 0.4; t += kStep) {
        const size_t before = Values<HpCutDown>().size();
        Frame(kStep);
        if (Values<HpCutDown>().size() > before) seen.push_back(t);
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[1] - seen[0], 0.075, 0.002);
    EXPECT_NEAR(seen[2] - seen[0], 0.15, 0.002);

    BattleHeroCell* b = Make(2, 1, 300, 1000);
    const double t0 = Now();
    const std::vector<int64_t> hps{100, 100, 100};
    const std::vector<int32_t> kinds{1, 1, 1};
    b->UpdateBuff({}, {}, &hps, &kinds, 1);
    std::vector<double> at;
    double deadAt = -1;
    for (double t = 0; t < 0.6; t += kStep) {
        const size_t before = Values<HpCutDown>().size();
        Frame(kStep);
        if (Values<HpCutDown>().size() > before) at.push_back(Now() - t0);
        auto* tw = b->gameObject()->GetComponent<plat::TweenPosition>();
        if (deadAt < 0 && tw && tw->enabled()) deadAt = Now() - t0;
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_AT(at[0], 0.05, 0.003);
    EXPECT_AT(at[1], 0.10, 0.003);
    EXPECT_AT(at[2], 0.15, 0.003);
    EXPECT_AT(deadAt, 0.2, 0.003);
}

// A camp-2 combatant of the front row flies 500 right and 100 up over 0.45 s / speed, then hides.
TEST_F(HeroCellTest, DeathFliesOutByCampAndRowThenHides) {
    BattleHeroCell* a = Make(2, 1, 10, 100);
    a->Dead();
    auto* tw = a->gameObject()->GetComponent<plat::TweenPosition>();
    ASSERT_NE(tw, nullptr);
    EXPECT_EQ(tw->to, (plat::Vec3{600, 150, 0}));
    EXPECT_FLOAT_EQ(tw->duration, 0.45f / 2);
    Run(0.22);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    Run(0.01);
    EXPECT_FALSE(a->gameObject()->activeSelf());

    BattleHeroCell* b = Make(1, 4, 10, 100);
    b->Dead();
    auto* tb = b->gameObject()->GetComponent<plat::TweenPosition>();
    EXPECT_EQ(tb->to, (plat::Vec3{-400, 150, 0}));
    EXPECT_FLOAT_EQ(tb->duration, 0.1f / 2);
    // An action's HP table that keeps the hero alive stops the death.
    BattleHeroCell* c = Make(1, 0, 10, 100);
    BattleLogCell cell;
    cell.numIndexs = {0};
    cell.hps = {40};
    c->RunCell(cell);
    c->nowHp = 0;
    c->Dead();
    EXPECT_EQ(c->nowHp, 40);
    EXPECT_EQ(c->gameObject()->GetComponent<plat::TweenPosition>(), nullptr);
}

// Buffs 1 and 3 stack, 2, 4 and 5 do not; the template has four icon slots.
TEST_F(HeroCellTest, BuffsFollowTheirKindsWithinTheSlotCount) {
    BattleHeroCell* a = Make(1, 0, 10, 100);
    auto apply = [&](std::vector<int32_t> kinds, std::vector<int32_t> ids) { a->UpdateBuff(kinds, ids, nullptr, nullptr, 0); };
    apply({1, 1, 1}, {2, 1, 4});
    EXPECT_EQ(a->buffTypes, (std::vector<int32_t>{2, 1, 4}));
    apply({1}, {2}); // shown and not stacking: moves to the end
    EXPECT_EQ(a->buffTypes, (std::vector<int32_t>{1, 4, 2}));
    apply({1}, {1}); // stacking: one more
    EXPECT_EQ(a->buffNums, (std::vector<int32_t>{2, 1, 1}));
    apply({1, 1}, {5, 1}); // the fourth slot fills; then a stack on a full row changes nothing
    EXPECT_EQ(a->buffTypes, (std::vector<int32_t>{1, 4, 2, 5}));
    EXPECT_EQ(a->buffNums, (std::vector<int32_t>{2, 1, 1, 1}));
    apply({1}, {3}); // no room for a new one
    EXPECT_EQ(a->buffTypes.size(), 4u);
    apply({2}, {1}); // one stack of two off: stays
    EXPECT_EQ(a->buffNums[0], 1);
    apply({2, 2, 4, 3}, {1, 3, 4, 2}); // the last stack off; absent 3 ignored; 4 all off; kind 3 nothing
    EXPECT_EQ(a->buffTypes, (std::vector<int32_t>{2, 5}));
    EXPECT_TRUE(a->buffs[1]->gameObject()->activeSelf());
    EXPECT_FALSE(a->buffs[2]->gameObject()->activeSelf());
    EXPECT_EQ(a->buffs[0]->texture(), "PicRes/battleRes/buffIcons/buff2");
}

TEST_F(HeroCellTest, BossesReportTheirHpAndScaleByTheirIcon) {
    BattleHeroCell* big = Make(2, 4, 9000, 10000, 81000042, 12000000);
    EXPECT_EQ(big->scale, 2);
    EXPECT_FALSE(big->hp->gameObject()->activeSelf());
    BattleHeroCell* small = Make(2, 4, 9000, 10000, 81000050, 12000000);
    EXPECT_EQ(small->scale, 1);
    big->ChangeHp(Hit({1000}, {1}));
    Frame(kStep);
    EXPECT_EQ(bossEvents, (std::vector<std::string>{"12000000|10000", "12000000|10000", "12000000|8000"}));
}

TEST_F(HeroCellTest, ANumberRowIsCentredOnItsView) {
    plat::GameObject* go = Tools::CreateSceneObject("Effects/battle/HpCutDown", numLayer, {0, 0, 0}, {1, 1, 1});
    auto* n = go->GetComponent<HpCutDown>();
    n->Create(12345);
    EXPECT_EQ(n->ts->localPosition().x, -75);
    EXPECT_EQ(n->nums[0]->spriteName(), "shanghai1");
    EXPECT_EQ(n->nums[4]->spriteName(), "shanghai5");
    EXPECT_FALSE(n->nums[5]->gameObject()->activeSelf());
    auto* c = Tools::CreateSceneObject("Effects/battle/CriEft", numLayer, {0, 0, 0}, {1, 1, 1})->GetComponent<CriEft>();
    c->Create(70);
    EXPECT_EQ(c->nums1[1]->spriteName(), "shanghai00");
    EXPECT_FALSE(c->nums1[2]->gameObject()->activeSelf());
    EXPECT_EQ(c->ts->localPosition().x, -30);
}

// A cell filled under a hidden layer never runs its creation step; freeing it must still drop
// its speed listener, or the next speed change calls into freed memory.
TEST_F(HeroCellTest, ACellFreedBeforeItWentLiveStopsListeningToTheSpeed) {
    const auto listeners = [] {
        auto fns = EventCenter::instance->dicArray.GetFunctions(GameEventTypeDefine::BattleSpeedChange);
        return fns ? fns->length : 0;
    };
    const int before = listeners();
    layer->SetActive(false);
    Make(1, 0, 500, 1000);
    EXPECT_EQ(listeners(), before + 1);
    runtime().Destroy(layer);
    Frame(kStep);
    EXPECT_EQ(listeners(), before);
    EventCenter::instance->CallEvent(GameEventTypeDefine::BattleSpeedChange, EventParam{});
}
