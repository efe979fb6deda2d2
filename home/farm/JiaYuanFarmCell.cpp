/*
 * Shows one field of the own home and sends the player's orders for it. ShowView redraws the whole
 * cell from the home model; while a crop grows, Update repeats just the part that depends on time,
 * through ChangeBtnState. BtnClick checks an order, asks for confirmation and sends a packet; the
 * model is only read here, so a new state shows once the model has changed and the cell is
 * redrawn. Breeding also flips through crop pictures until its delayed request goes out.
 * JiaYuanFarmPanel's shared selection steers the marks, and its shuaxin flag blocks the buttons.
 */
#include "home/farm/JiaYuanFarmCell.h"

#include <algorithm>
#include <any>

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "home/farm/FarmField.h"
#include "home/farm/JiaYuanFarmChooseSeedPanel.h"
#include "home/farm/JiaYuanFarmPanel.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "ui/rewards/GetRewardTips.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

constexpr float kBreedDelay = 0.2f, kSeedPromptDelay = 0.3f;
constexpr int32_t kSeeds[] = {4200003, 4200004, 4200005, 4200006};
const std::string kPics = "PicRes/JiaYuan/";

int64_t Gold() { return DataPool::instance ? int64_t(DataPool::instance->roleVo.gold) : 0; }

void SetPic(const plat::Ref<plat::UITexture>& t, const std::string& name) {
    if (plat::UITexture* tex = t.Get()) HomeUi::SetPicture(tex, kPics + name);
}

std::string FirstLine(const std::string& reward) {
    const std::vector<std::string> lines = GetRewardTips::GetItemDesc(reward);
    return lines.empty() ? std::string() : lines.front();
}

// Fits the text of a single item, where "x1" is only the count. On a larger count it would cut
// digits: "x10" would become "0".
std::string WithoutX1(std::string s) {
    for (size_t at; (at = s.find("x1")) != std::string::npos;) s.erase(at, 2);
    return s;
}

} // namespace

void JiaYuanFarmCell::Fields(plat::FieldVisitor& v) {
    v.Field("index", index);
    v.Field("txtReward", txtReward);
    v.Field("txtLevel", txtLevel);
    v.Field("txtExp", txtExp);
    v.Field("txtGold", txtGold);
    v.Field("txtCountDown", txtCountDown);
    v.Field("txtOpen", txtOpen);
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("btnBoZhong", btnBoZhong);
    v.Field("btnZhongZhi", btnZhongZhi);
    v.Field("btnShouHuo", btnShouHuo);
    v.Field("btnAddSpeed", btnAddSpeed);
    v.Field("groupInfo", groupInfo);
    v.Field("groupKeZhongZhi", groupKeZhongZhi);
    v.Field("groupKeShouHuo", groupKeShouHuo);
    v.Field("items", items);
    v.Field("chooseItems", chooseItems);
    v.Field("imgTuDi", imgTuDi);
    v.Field("imgSeed", imgSeed);
    v.Field("group2", group2);
    v.Field("group4", group4);
    v.Field("group6", group6);
    v.Field("group8", group8);
    v.Field("group9", group9);
    v.Field("tsEffect", tsEffect);
}

void JiaYuanFarmCell::Start() {
    // ShowView calls Start too, so either may come first; the flag keeps the taps and the select
    // listener from being bound twice.
    if (started_) return;
    started_ = true;
    for (auto* b : {&btnLevelUp, &btnBoZhong, &btnZhongZhi, &btnShouHuo, &btnAddSpeed})
        if (plat::GameObject* go = b->Get()) {
            BindTap(this, go, "BtnClick", &JiaYuanFarmCell::BtnClick);
        }
    listeners_.Add(GameEventTypeDefine::JiaYuanFarmSelect, RefCallback(this, &JiaYuanFarmCell::SelectItem));
    for (const auto& c : chooseItems) ScreenKit::Show(c, false);
}

void JiaYuanFarmCell::OnDestroyed() {
    // The pending breed request and the seed prompt go with the cell.
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    listeners_.RemoveAll();
}

// 0 stands for an empty field as well as for no model or an index past the list, so test open
// first where a locked field matters.
int64_t JiaYuanFarmCell::EndTime() const {
    const JiaYuanModel* m = JiaYuanModel::Own();
    return m && size_t(index) < m->ntEndTimes.size() ? m->ntEndTimes[size_t(index)] : 0;
}

int32_t JiaYuanFarmCell::GetItemIndex(int32_t kind) { return FarmField::GetItemIndex(kind); }

// Reads the answer off the screen: ChangeBtnState shows this group for empty and bred fields
// alike. open is tested too because ShowView returns early for a locked field, without hiding the
// group itself.
bool JiaYuanFarmCell::Plantable() const {
    const plat::GameObject* g = groupKeZhongZhi.Get();
    return open && g && g->activeSelf();
}

void JiaYuanFarmCell::Create() { ShowView(); }

// Picks the group for the level's picture band; level 20 is band 2 and draws with group6. The
// cell's own level stands in when there is no table row. The array must keep the ascending order
// of the bands.
plat::Ref<plat::GameObject> JiaYuanFarmCell::BandGroup() const {
    const plat::Ref<plat::GameObject>* groups[] = {&group2, &group4, &group6, &group8, &group9};
    return *groups[FarmField::Band(staticNongTianVo ? staticNongTianVo->level : level)];
}

void JiaYuanFarmCell::ShowView() {
    Start(); // the panel redraws on its first frame, before the cell's own start
    const JiaYuanModel* m = JiaYuanModel::Own();
    const StaticDataPool* t = StaticDataPool::instance;
    if (!m) return;
    // A locked field drops its row and crop kinds and stops the timed updates, so nothing from an
    // earlier drawing is used. The hint asks for the home level that opens index + 1 fields, with
    // 50 when the table is not loaded.
    if (index >= FarmField::FieldCount(*m) || size_t(index) >= m->ntEndTimes.size()) {
        open = false;
        staticNongTianVo = nullptr;
        rewardTypes.clear();
        ifUpdate = false;
        ScreenKit::Show(groupInfo, false);
        const int32_t lv = t && t->staticJiaYuanZhuWuPool ? t->staticJiaYuanZhuWuPool->GetLevelByNongTianNum(index + 1) : 50;
        if (txtOpen.Get()) {
            ScreenKit::Show(plat::Ref<plat::GameObject>(txtOpen.Get()->gameObject()), true);
            ScreenKit::Text(txtOpen, "主屋等级达到" + std::to_string(lv) + "开启");
        }
        return;
    }
    open = true;
    ScreenKit::Show(groupInfo, true);
    if (txtOpen.Get()) ScreenKit::Show(plat::Ref<plat::GameObject>(txtOpen.Get()->gameObject()), false);
    const int64_t end = EndTime();
    const std::string& reward = m->ntRewards.size() > size_t(index) ? m->ntRewards[size_t(index)] : std::string();
    // Kind -1 marks an empty field. The name below is borrowed from the reward text for one item
    // of the kind, "26|0|1" for kind 26; with no text the label says the field is not bred.
    nowRewardType = end == 0 ? -1 : FarmField::KindOf(reward);
    const std::string name = WithoutX1(FirstLine(std::to_string(nowRewardType) + "|0|1"));
    ScreenKit::Text(txtReward, name.empty() ? "未育种" : name);
    level = m->nongtianLevels.size() > size_t(index) ? m->nongtianLevels[size_t(index)] : 0;
    staticNongTianVo = t && t->staticJiaYuanNongTianPool ? t->staticJiaYuanNongTianPool->GetStaticDataVo(level) : nullptr;
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(level));
    ScreenKit::Text(txtExp, staticNongTianVo ? std::to_string(staticNongTianVo->needExp) : "");
    ScreenKit::Text(txtGold, staticNongTianVo ? std::to_string(staticNongTianVo->needGold) : "");
    if (staticNongTianVo) SetPic(imgTuDi, staticNongTianVo->icon);
    rewardTypes = staticNongTianVo ? FarmField::RewardTypes(*staticNongTianVo) : std::vector<int32_t>{};
    UpdateOpenItem();
    const FarmField::State s = FarmField::StateOf(end, DataPool::ServerNow());
    for (auto* g : {&group2, &group4, &group6, &group8, &group9}) ScreenKit::Show(*g, false);
    if (imgSeed.Get()) ScreenKit::Show(plat::Ref<plat::GameObject>(imgSeed.Get()->gameObject()), s == FarmField::State::Bred);
    if (s == FarmField::State::Bred) {
        SetPic(imgSeed, "zuowu/" + FarmField::GetNongTianImageName(nowRewardType) + "3");
    } else if (s == FarmField::State::Growing || s == FarmField::State::Ripe) {
        // Set before ChangeBtnState runs, because the crop is painted into nowGroup.
        nowGroup = BandGroup();
        ScreenKit::Show(nowGroup, true);
    }
    // Forgetting the last picture forces a repaint, since a growing field may now draw with
    // another group that still has old pictures.
    lastZupWuIcon.clear();
    ChangeBtnState();
}

void JiaYuanFarmCell::SetCropPictures(const std::string& name) {
    if (plat::GameObject* g = nowGroup.Get())
        for (plat::UITexture* tex : g->GetComponentsInChildren<plat::UITexture>(true)) HomeUi::SetPicture(tex, kPics + name);
}

// Runs from ShowView and, while a crop grows, from each Update. It hides the parts that depend on
// state and then shows those that fit, so a crop that ripens while on screen switches over without
// a new message.
void JiaYuanFarmCell::ChangeBtnState() {
    ScreenKit::Show(groupKeZhongZhi, false);
    ScreenKit::Show(groupKeShouHuo, false);
    if (txtCountDown.Get()) ScreenKit::Show(plat::Ref<plat::GameObject>(txtCountDown.Get()->gameObject()), false);
    const int64_t end = EndTime(), now = DataPool::ServerNow();
    const std::string word = FarmField::GetNongTianImageName(nowRewardType);
    switch (FarmField::StateOf(end, now)) {
    case FarmField::State::Bred:
    case FarmField::State::Empty:
        ScreenKit::Show(groupKeZhongZhi, true);
        // Grey means nothing is bred yet; BtnClick then answers a tap with a tip.
        AITool::SetImgGrey(btnZhongZhi.Get(), end == 0);
        ifUpdate = false;
        lastZupWuIcon.clear();
        break;
    case FarmField::State::Growing: {
        if (txtCountDown.Get()) ScreenKit::Show(plat::Ref<plat::GameObject>(txtCountDown.Get()->gameObject()), true);
        const std::string pic = FarmField::GrowingPicture(nowRewardType, end - now);
        // Comparing names means the textures are set at the change from seedling to growing crop,
        // and not on each Update.
        if (pic != lastZupWuIcon) {
            SetCropPictures(pic);
            lastZupWuIcon = pic;
        }
        ifUpdate = true;
        break;
    }
    case FarmField::State::Ripe:
        ScreenKit::Show(groupKeShouHuo, true);
        SetCropPictures("zuowu/" + word + "3");
        ifUpdate = false;
        lastZupWuIcon.clear();
        break;
    case FarmField::State::Locked: break;
    }
    ScreenKit::Show(btnAddSpeed, HomeUi::HasItem(kSpeedItem));
}

void JiaYuanFarmCell::Update() {
    if (open && ifUpdate) {
        ChangeBtnState();
        ScreenKit::Text(txtCountDown, FarmField::PlantedClock(EndTime(), DataPool::ServerNow()));
    }
    // While a breed request is pending, the seed picture moves to the next kind on each second
    // Update; after index 9 it returns to 0.
    if (ifShuaXin && ++playspeed >= 2) {
        nowIndex = (nowIndex + 1) % FarmField::kKinds;
        SetPic(imgSeed, "zuowu/" + FarmField::GetNongTianImageName(FarmField::Kinds()[size_t(nowIndex)]) + "3");
        playspeed = 0;
    }
}

void JiaYuanFarmCell::UpdateOpenItem() {
    // All icons go black first, then those the field's level can grow are restored, so none stays
    // lit from a former drawing.
    for (const auto& i : items)
        if (plat::UISprite* s = i.Get()) s->SetColor(plat::Color(0, 0, 0, 1));
    for (int32_t kind : rewardTypes) {
        const size_t k = size_t(GetItemIndex(kind));
        if (k < items.size())
            if (plat::UISprite* s = items[k].Get()) s->SetColor(plat::Color::White());
    }
}

// The event carries only an icon index. Whether it was picked or dropped is read from
// nowSelectItems, so that list has to be changed before the event goes out. A dropped kind loses
// its mark in any case; a picked one is marked only where the field can grow it.
void JiaYuanFarmCell::SelectItem(const EventParam& param) {
    const int* k = std::any_cast<int>(&param);
    if (!k || *k < 0 || size_t(*k) >= chooseItems.size() || size_t(*k) >= items.size()) return;
    const auto& chosen = JiaYuanFarmPanel::nowSelectItems;
    const auto show = [this, k](bool mark) {
        ScreenKit::Show(chooseItems[size_t(*k)], mark);
        if (items[size_t(*k)].Get()) ScreenKit::Show(plat::Ref<plat::GameObject>(items[size_t(*k)].Get()->gameObject()), !mark);
    };
    if (std::find(chosen.begin(), chosen.end(), *k) == chosen.end()) return show(false);
    if (std::any_of(rewardTypes.begin(), rewardTypes.end(), [k](int32_t kind) { return GetItemIndex(kind) == *k; })) show(true);
}

// True when the crop already fits the selection, or when none of the chosen kinds can grow here.
// With growable kinds 1 and 10 and only 10 chosen, crop 10 gives true and crop 1 false; with only
// 26 chosen both give true. An empty field gives false.
bool JiaYuanFarmCell::GetIfShuaXinTarget() const {
    if (EndTime() == 0) return false;
    const auto isChosen = [](int32_t k) {
        const auto& chosen = JiaYuanFarmPanel::nowSelectItems;
        return std::find(chosen.begin(), chosen.end(), k) != chosen.end();
    };
    for (int32_t kind : rewardTypes)
        if (isChosen(GetItemIndex(kind))) return isChosen(GetItemIndex(nowRewardType));
    return true;
}

void JiaYuanFarmCell::OnShuaXinConfirm() {
    ifShuaXin = true;
    // Starts at the threshold, so the first new picture comes with the next Update.
    playspeed = 2;
    const int32_t field = index;
    plat::Ref<JiaYuanFarmCell> self(this);
    const TimeLineCall send = TimeLineCall::Keyed(this, 1, [self, field](const EventParam&) {
        JiaYuanPacket p(JiaYuanPacket::BREED);
        p.param = field;
        // BREED with index 0 draws a new crop; planting sends the same packet type with index 1.
        p.index = 0;
        p.Send();
        if (JiaYuanFarmCell* c = self.Get()) {
            c->ifShuaXin = false;
            JiaYuanFarmPanel::BreedSent(field);
        }
    });
    if (TimeLine* t = TimeLine::GetInstance()) t->AddTimeEvent(send, kBreedDelay, {}, plat::ObjRef(gameObject()));
}

void JiaYuanFarmCell::Breed() {
    const JiaYuanModel* m = JiaYuanModel::Own();
    if (!m || !staticNongTianVo) return;
    const int64_t end = EndTime();
    const int32_t gold = staticNongTianVo->fleshGold;
    // The breeding limit applies only when the field already has a crop; breeding an empty field
    // costs gold but is not held to the limit. With fleshTime 5, a flashNtTime of 5 is refused.
    if (end != 0 && m->flashNtTime >= staticNongTianVo->fleshTime) return ScreenKit::Tip("育种次数不足");
    if (Gold() < gold) return ScreenKit::Tip("金币不足");
    const std::string text = end != 0 ? "重新育种会更换作物种类，需要消耗" + std::to_string(gold) + "金币，是否更换作物"
                                      : "是否花费" + std::to_string(gold) + "金币随机育种？(本次不消耗育种次数)";
    plat::Ref<JiaYuanFarmCell> self(this);
    ScreenKit::Confirm(text, plat::ObjRef(gameObject()), [self] { if (JiaYuanFarmCell* c = self.Get()) c->OnShuaXinConfirm(); });
}

std::string JiaYuanFarmCell::HarvestText() const {
    const JiaYuanModel* m = JiaYuanModel::Own();
    if (!m || size_t(index) >= m->ntRewards.size()) return {};
    const std::string& reward = m->ntRewards[size_t(index)];
    // Splits "26|0|500" at its second '|' into head "26|0" and count 500, then puts the estimated
    // amount in place of the count. With no partner and 6 hours over, that gives "26|0|750", with
    // 250 as the overtime part. Without a second '|' the count is 0.
    const size_t a = reward.find('|'), b = a == std::string::npos ? a : reward.find('|', a + 1);
    int64_t count = 0;
    if (b != std::string::npos) count = std::strtoll(reward.c_str() + b + 1, nullptr, 10);
    const FarmField::Harvest h = FarmField::HarvestPreview(EndTime(), DataPool::ServerNow(), count, FarmField::PartnerBonus(*m, index));
    const std::string head = b == std::string::npos ? reward : reward.substr(0, b);
    return "立即收获可得\n" + FirstLine(head + "|" + std::to_string(h.amount)) + "其中" + std::to_string(h.extra) +
           "为超时累积收益,目前已超时 " + h.clock + "（最大12小时），是否立即收获？。";
}

void JiaYuanFarmCell::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (JiaYuanFarmPanel::shuaxin) return ScreenKit::Tip("正在一键育种中");
    const JiaYuanModel* m = JiaYuanModel::Own();
    if (!m) return;
    const plat::ObjRef owner(gameObject());
    const int32_t field = index;
    plat::Ref<JiaYuanFarmCell> self(this);
    if (btn == btnLevelUp.Get()) {
        if (!staticNongTianVo) return;
        if (level >= m->homeLevel) return ScreenKit::Tip("农田等级不能超过主屋等级");
        const int64_t exp = staticNongTianVo->needExp, gold = staticNongTianVo->needGold;
        ScreenKit::Confirm("升级" + std::to_string(index + 1) + "号农田需要花费" + std::to_string(exp) + "家园经验、" +
                            std::to_string(gold) + "金币，是否升级？",
                        owner, [exp, gold, field] {
                            // Whether the player can pay is checked on confirming, not when the
                            // box opens, because exp and gold can change in between. The amounts
                            // are those shown in the box.
                            if (!HomeUi::CanPayLevelUp(exp, gold)) return;
                            JiaYuanPacket p(JiaYuanPacket::LEVEL_UP);
                            p.buildType = 2;
                            p.param = field;
                            p.Send();
                        });
    } else if (btn == btnBoZhong.Get()) {
        if (std::any_of(std::begin(kSeeds), std::end(kSeeds), HomeUi::HasItem)) {
            ScreenKit::Confirm(
                "背包内发现特殊种子，是否立即使用？", owner,
                [field] {
                    plat::GameObject* go = ScreenKit::Open(PANEL_ID::JiaYuanFarmChooseSeedPanel);
                    if (auto* p = go ? go->GetComponent<JiaYuanFarmChooseSeedPanel>() : nullptr) p->Create(field);
                },
                [self] {
                    JiaYuanFarmCell* c = self.Get();
                    TimeLine* t = TimeLine::GetInstance();
                    if (!c || !t) return;
                    // Breed can open a confirm box of its own, so it waits kSeedPromptDelay
                    // instead of running inside this box's answer. The cell is looked up again
                    // afterwards, as it may be gone by then.
                    const TimeLineCall later = TimeLineCall::Keyed(c, 2, [self](const EventParam&) {
                        if (JiaYuanFarmCell* cell = self.Get()) cell->Breed();
                    });
                    t->AddTimeEvent(later, kSeedPromptDelay, {}, plat::ObjRef(c->gameObject()));
                });
            // Breeding goes on from the box's answers; falling through would also call Breed at
            // once.
            return;
        }
        Breed();
    } else if (btn == btnZhongZhi.Get()) {
        if (EndTime() == 0) return ScreenKit::Tip("需要先育种才能开始种植");
        ScreenKit::Confirm("是否开始种植" + std::to_string(index + 1) + "号农田", owner, [field, self] {
            JiaYuanPacket p(JiaYuanPacket::BREED);
            p.param = field;
            p.index = 1;
            p.Send();
            // The effect plays as soon as the packet is sent, without waiting for an answer, and
            // only if the cell still exists.
            if (JiaYuanFarmCell* c = self.Get())
                if (plat::GameObject* at = c->tsEffect.Get()) Tools::CreateSceneObject(kPlantEffect, at, {0, 0, 0}, {1, 1, 1});
        });
    } else if (btn == btnShouHuo.Get()) {
        // The estimate is fixed when the box opens; the packet carries only the field, not the
        // amount.
        ScreenKit::Confirm(HarvestText(), owner, [field] {
            JiaYuanPacket p(JiaYuanPacket::HARVEST);
            p.param = field;
            p.Send();
        });
    } else if (btn == btnAddSpeed.Get()) {
        ScreenKit::Confirm("使用金克垃可立即增加作物种植时间12小时，是否立即使用？", owner, [field] {
            JiaYuanPacket p(JiaYuanPacket::USE_ITEM);
            p.buildType = 2;
            p.param = field;
            // Here index carries the item id, unlike in BREED, where it chooses between breeding
            // and planting.
            p.index = kSpeedItem;
            p.Send();
        });
    }
}
