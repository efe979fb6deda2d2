/*
 * Runs one pickup from creation to collection. Create loads its row and either starts the fall or,
 * for a formation, spreads the members over pooled pickups and turns itself into the last one.
 * Each frame OnFrame moves the pickup by falling or by magnet pull, then drops it below its end
 * height or tests its distance to the rocket. GetItem applies the effect for the row's type and
 * asks the battle panel to remove the pickup, whose cleanup returns the object and removes its
 * listeners.
 */
#include "minigame/run/FeiJiItem.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "minigame/audio/FeiJiAudioManager.h"
#include "minigame/data/FeiJiTool.h"
#include "minigame/panels/FeiJiMainPanel.h"
#include "minigame/run/FeiJiBattleMap.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiFlyEffect.h"
#include "minigame/run/FeiJiItemWarning.h"
#include "minigame/run/FeiJiRocket.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UISprite.h"
#include "startup/ActivePool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiItemSetPool.h"
#include "startup/config/TableCells.h"

namespace {
using E = GameEventTypeDefine;
constexpr float kCollectBelow = -60;
// Within kPullStill of the rocket on an axis the pull leaves that axis alone, so the pickup does
// not jump back and forth across it.
constexpr float kPullX = 1200, kPullY = 1400, kPullStill = 10;

void Sound(const char* name) {
    if (FeiJiAudioManager* audio = FeiJiAudioManager::instance) audio->PlayYinXiao("", name, true);
}
const StaticFeiJiItemVo* Row(int32_t id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticFeiJiItemPool ? t->staticFeiJiItemPool->GetStaticDataVo(id) : nullptr;
}
// Formations being expanded, outermost first: one met again here would never end.
std::vector<int32_t>& ExpansionPath() {
    // One path serves all pickups, because nested formations are expanded through Create calls on
    // other objects.
    static std::vector<int32_t> path;
    return path;
}
} // namespace

void FeiJiItem::Fields(plat::FieldVisitor& v) {
    FeiJiBattleRole::Fields(v);
    v.Field("icon", icon);
}

// Returns a copy, so a caller can overwrite param1 and param2 without changing the cached row.
StaticFeiJiItemVo FeiJiItem::ConversionRow() {
    static const StaticFeiJiItemVo row = [] {
        const std::vector<std::string_view> cells{"13", "变道具", "6", "8", "1000", "0", "item1", "1", "0", "0"};
        return StaticFeiJiItemVo(TableCells(cells));
    }();
    return row;
}

void FeiJiItem::Look(bool boosting) {
    plat::UISprite* s = icon.Get();
    if (!s) return;
    const std::string plain = staticVo.icon, blurred = staticVo.icon + "_mohu";
    // The current name is compared first, so the sprite is set only when the boost state changes,
    // and a sprite with some other name is left alone.
    if (boosting && s->spriteName() == plain) s->SetSpriteName(blurred);
    else if (!boosting && s->spriteName() == blurred) s->SetSpriteName(plain);
}

void FeiJiItem::Create(int32_t id, float startX, float startY, float endY) {
    FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    plat::GameObject* go = gameObject();
    go->SetLocalEulerAngles({0, 0, 0});
    go->SetLocalScale({0.5f, 0.5f, 1});
    go->SetLocalPosition({startX, startY, 0});
    // This catches a magnet that is already running; one that starts later arrives through the
    // listener added below.
    magnet = run && run->magnetTime > 0;
    const StaticFeiJiItemVo* row = Row(id);
    if (!row) {
        plat::Log::Error("FeiJiItem: no pickup row " + std::to_string(id));
        staticVo = StaticFeiJiItemVo{};
        return;
    }
    staticVo = *row;
    // A formation returns before the listener is added. CreateFormation calls Create again on this
    // object for the last member, and that call registers it.
    if (staticVo.type == Formation) {
        CreateFormation();
        return;
    }
    listeners_.Add(E::FeiJiMagnetStart, CallBackFunctionWithObject(this, &FeiJiItem::MagnetStart));
    const bool boosting = run && run->addSpeedExTime > 0;
    if (plat::UISprite* s = icon.Get()) {
        s->SetSpriteName(boosting ? staticVo.icon + "_mohu" : staticVo.icon);
        s->MakePixelPerfect();
    }
    speed = staticVo.speed;
    // The fraction of the end height is cut off here.
    end = int32_t(endY);
    FlyIntoScreen();
    FeiJiBattleMap* m = run ? run->map.Get() : nullptr;
    // Coins get no warning icon; the other falling types do.
    if (staticVo.type != Coins && m && ActivePool::instance) {
        plat::GameObject* w =
            ActivePool::instance->GetRes(FeiJiBattlePanel::kWarningPath, m->groupStageContainer.Get(), {0, 520, 0}, {1, 1, 1});
        if (FeiJiItemWarning* warning = w ? w->GetComponent<FeiJiItemWarning>() : nullptr) warning->Create(staticVo, this);
    }
}

void FeiJiItem::CreateFormation() {
    FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    const StaticDataPool* t = StaticDataPool::instance;
    const int32_t setId = staticVo.param1;
    const StaticFeiJiItemSetVo* set = t && t->staticFeiJiItemSetPool ? t->staticFeiJiItemSetPool->GetStaticDataVo(setId) : nullptr;
    std::vector<int32_t>& path = ExpansionPath();
    if (!set || !run) return;
    // Only nesting is refused. The same formation may appear twice side by side, because its id
    // leaves the path once it has been laid out.
    if (std::find(path.begin(), path.end(), setId) != path.end()) {
        plat::Log::Error("FeiJiItem: formation " + std::to_string(setId) + " contains itself; not expanded");
        return;
    }
    plat::GameObject* go = gameObject();
    plat::Vec3 origin = go->localPosition();
    // Shifts the whole formation left so its right edge stays within 360: an origin at 250 with
    // width 200 would reach 450, so it moves to 160.
    if (origin.x + set->width > 360) origin.x = 360 - set->width;
    go->SetLocalPosition(origin);
    const std::vector<TempVo> members = set->items;  // the table outlives this, but copy for safety
    path.push_back(setId);
    FeiJiBattleMap* m = run->map.Get();
    for (size_t i = 0; i < members.size(); ++i) {
        const TempVo& member = members[i];
        // Member offsets run right and down from the origin: with the origin at height 700, a
        // member y of 100 lands at 600.
        const float x = origin.x + float(member.x), y = origin.y - float(member.y);
        // This object becomes the last member, so a set of five takes four more from the pool. It
        // must come last, since Create overwrites this object's row and position; the set's id is
        // still on the path, so a nested repeat is caught.
        if (i + 1 == members.size()) {
            Create(member.id, x, y, -1040);
            break;
        }
        // Checked before an object is taken, so a bad id does not list an empty pickup with the
        // panel.
        if (!Row(member.id)) {
            plat::Log::Error("FeiJiItem: no pickup row " + std::to_string(member.id));
            continue;
        }
        plat::GameObject* other = ActivePool::instance && m
                                      ? ActivePool::instance->GetRes(FeiJiBattlePanel::kItemPath, m->groupSceneContainer.Get(),
                                                                     {0, 0, 0}, {1, 1, 1})
                                      : nullptr;
        if (FeiJiItem* item = other ? other->GetComponent<FeiJiItem>() : nullptr) {
            run->AddRole(item);
            item->Create(member.id, x, y, -1040);
        }
    }
    path.pop_back();
}

void FeiJiItem::MagnetStart(const EventParam&) { magnet = true; }

void FeiJiItem::FlyIntoScreen() { AddFrame(Fall()); }

void FeiJiItem::FlyOutScreen() {
    if (FeiJiBattlePanel* run = FeiJiBattlePanel::instance) run->DestroyRole(this);
}

void FeiJiItem::OnFrame() {
    FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    const FeiJiRocket* r = run ? run->rocket.Get() : nullptr;
    if (!r) return;
    const float dt = FrameDt();
    const float p = run->P();
    const bool boosting = run->addSpeedExTime > 0;
    Look(boosting);
    plat::GameObject* go = gameObject();
    plat::Vec3 at = go->localPosition();
    const plat::Vec3 rocketAt = r->gameObject()->localPosition();
    // Range is judged by height alone. A pulled pickup does not also fall: with dt 0.02 and P() at
    // 1 it moves 24 sideways and 28 vertically.
    if (magnet && !run->gameEnd && std::fabs(rocketAt.y - at.y) < run->magnetDis) {
        const float dx = rocketAt.x - at.x, dy = rocketAt.y - at.y;
        if (dx > kPullStill) at.x += kPullX * dt / p;
        else if (dx < -kPullStill) at.x -= kPullX * dt / p;
        if (dy > kPullStill) at.y += kPullY * dt / p;
        else if (dy < -kPullStill) at.y -= kPullY * dt / p;
    } else {
        at.y -= dt * speed * run->rocketFlySpeed;
    }
    go->SetLocalPosition(at);
    if (at.y < float(end)) {
        FlyOutScreen();
        // The pickup has been given up at this point, so it must not go on to the collection test.
        return;
    }
    if (at.y >= kCollectBelow) return;
    const float reach = boosting ? 80.f : 50.f;
    const plat::UISprite* s = icon.Get();
    // The object is drawn at half scale, so a quarter of the sprite's size is half of what is
    // seen. The division is on integers: a width of 90 gives 22, so collection needs a horizontal
    // distance under 72, or under 102 while boosting.
    const float w = float((s ? s->width() : 0) / 4), h = float((s ? s->height() : 0) / 4);
    if (std::fabs(rocketAt.x - at.x) - w < reach && std::fabs(rocketAt.y - at.y) - h < reach && !run->gameEnd) {
        // The type is read first, because GetItem gives the pickup up and its row may then be
        // replaced.
        const int type = staticVo.type;
        GetItem();
        if (FeiJiRocket* rocket = run->rocket.Get()) rocket->GetItem(type);
    }
}

void FeiJiItem::GetItem() {
    FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    if (!run) return;
    // The copy lets the coin callback use the row after this object has been reused.
    const StaticFeiJiItemVo row = staticVo;
    switch (row.type) {
    case Coins: {
        FeiJiMainPanel* main = FeiJiMainPanel::instance;
        FeiJiBattleMap* m = run->map.Get();
        if (m)
            FeiJiFlyEffect::Start(m->gameObject(), 1, FeiJiBattlePanel::kGoldPath, 1, gameObject()->localPosition(),
                                  main ? main->GoldIconPos() : plat::Vec3{}, 0.5f, 0.5f, [row] {
                                      FeiJiBattlePanel* r = FeiJiBattlePanel::instance;
                                      if (!r) return;
                                      const float p1 = float(row.param1);
                                      // boxGold is a percentage: with param1 at 10, a buff of 2
                                      // and boxGold at 50, the coin is worth 10 + 2 + 5 = 17.
                                      const double value = double(p1) + double(FeiJiTool::GetAddValues(r->nowPiFuBuffType, 2, p1)) +
                                                           double(r->boxGold) / 100 * double(p1);
                                      r->eatGold += value;
                                      // eatGold keeps the fraction while the counter gets whole
                                      // gold: 10.5 adds 10 here.
                                      if (FeiJiMainPanel* mp = FeiJiMainPanel::instance) mp->AddTempGold(int32_t(value));
                                  });
        break;
    }
    case Fuel: {
        const float full = run->levelUpRanYou + float(run->initFuel);
        const float base = std::floor(full * float(row.param1) / 100);
        const float bonus = FeiJiTool::GetAddValues(run->nowPiFuBuffType, 4, base);
        float gain = base + bonus;
        // The gain is cut to the room left: with a full tank of 200 and 170 in it, a refill of 60
        // yields 30.
        if (base + bonus + run->nowFuel > full) gain = full - run->nowFuel;
        run->getFuel += gain;
        run->fuelTime += 1;
        Sound("youxiang");
        break;
    }
    case Boost: {
        const float time = float(row.param2) + FeiJiTool::GetAddValues(run->nowPiFuBuffType, 5, float(row.param2));
        run->AddSpeedEx(row.param3, row.param1, time);
        run->addSpeedTime += 1;
        run->wudiTime = float(row.param4);
        Sound("jiasu");
        if (EventCenter::instance) EventCenter::instance->CallEvent(E::FeiJiJiaSuBig, true);
        run->ifaddSpeedBig = true;
        break;
    }
    case Magnet:
        run->OpenMagnet(row);
        break;
    case ToGold:
        // FeiJiEnemy::ChangeItem understands this payload, taking the new pickup's id from param1
        // and the height range from param2.
        if (EventCenter::instance) EventCenter::instance->CallEvent(E::FeiJiChangeItem, row);
        break;
    default:
        break;
    }
    run->DestroyRole(this);
}

void FeiJiItem::DestroyRole(const EventParam&) {
    PushResource();
    ClearEvt();
}

void FeiJiItem::PushResource() {
    if (ActivePool::instance) ActivePool::instance->PutRes(FeiJiBattlePanel::kItemPath, gameObject());
}

void FeiJiItem::ClearEvt() {
    RemoveFrame(Fall());
    // Without this a pooled pickup would still react to magnet events and would be registered
    // again by its next Create.
    listeners_.RemoveAll();
}
