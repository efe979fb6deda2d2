/*
 * Shows a reward list in rows of four icons and makes further lists wait their turn. Open either
 * creates the panel or queues the text; OnCreated picks up the text through `opening_` and draws
 * it. ClosePanel sends the icons flying, and Remove unhooks the panel and schedules OpenNext for
 * the next waiting list. The queue is static, so it outlives each single panel.
 */
#include "ui/rewards/GetRewardPanel.h"

#include <nlohmann/json.hpp>

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/SuccessTipMessage.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/rewards/RewardText.h"
#include "ui/widgets/ScreenKit.h"

std::deque<std::string> GetRewardPanel::queue_;
// Points at the caller's string only while CreateOn runs; at other times it is null.
const std::string* GetRewardPanel::opening_ = nullptr;

namespace {
// Rows of four icons, one under the other; a row's icons stand 55 above its centre and their
// names end 80 below it, so its frame is 150 high and sits 12 lower than the row.
constexpr float kRowStep = 105;
constexpr float kRowFrame = 150;
constexpr float kFrameDrop = 12;

} // namespace

void GetRewardPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtJiaYuanJingYan", txtJiaYuanJingYan);
    v.Field("rewardGroup", rewardGroup);
    v.Field("txtLaXiangNum", txtLaXiangNum);
    v.Field("txtItemNum", txtItemNum);
    v.Field("bg", bg);
    v.Field("groupBtm", groupBtm);
    v.Field("imgZhanDouShengLi", imgZhanDouShengLi);
    v.Field("scroller", scroller);
}

void GetRewardPanel::Open(const std::string& rewards) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    // A non-empty queue also blocks direct opening. Between one panel's removal and OpenNext no
    // panel is open, and a new list would otherwise jump ahead of those waiting.
    if (ui->HadOpenPanel(ToInt(PANEL_ID::GetRewardPanel)) || !queue_.empty()) {
        queue_.push_back(rewards);
        return;
    }
    CreateOn(rewards);
}

void GetRewardPanel::OpenNext(const EventParam&) {
    UIManager* ui = UIManager::instance;
    // If the panel is open again by now, the list stays queued and that panel's Remove schedules
    // another try.
    if (!ui || queue_.empty() || ui->HadOpenPanel(ToInt(PANEL_ID::GetRewardPanel))) return;
    // Copied before the pop, because pop_front destroys the queued string while CreateOn still
    // needs a valid one.
    const std::string next = queue_.front();
    queue_.pop_front();
    CreateOn(next);
}

void GetRewardPanel::CreateOn(const std::string& rewards) {
    // Hands the text to OnCreated, which has to run inside Create to see it. Resetting the pointer
    // afterwards keeps a later opening by another route from reading a dead string.
    opening_ = &rewards;
    if (UIManager::instance) UIManager::instance->Create(PANEL_ID::GetRewardPanel);
    opening_ = nullptr;
}

void GetRewardPanel::OnCreated() {
    BasePanel::OnCreated();
    if (EventCenter::instance) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::PnOpen, EventParam(gameObject()));
        EventCenter::instance->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &GetRewardPanel::SuccessTip));
    }
    if (auto* l = txtJiaYuanJingYan.Get()) l->gameObject()->SetActive(false);
    if (auto* l = txtLaXiangNum.Get()) l->gameObject()->SetActive(false);
    const DataPool* pool = DataPool::instance;
    // A panel opened without CreateOn takes its rewards from the tip data, or draws an empty list
    // if there is no data pool.
    Draw(opening_ ? *opening_ : pool ? pool->tipData.param2 : std::string());
    ScreenKit::Sound("28_Obtain");
}

void GetRewardPanel::Draw(const std::string& rewards) {
    if (auto* l = txtItemNum.Get()) l->gameObject()->SetActive(false);
    if (RewardHooks::hooks.takeDatiBox) {
        const auto [boxType, boxNum] = RewardHooks::hooks.takeDatiBox();
        // Other box types leave `kind` null, and the label stays hidden.
        const char* kind = boxType == 4400001 ? "个答题金箱子" : boxType == 4400002 ? "个答题银箱子" : nullptr;
        if (kind) {
            if (auto* l = txtItemNum.Get()) {
                l->gameObject()->SetActive(true);
                l->SetText("您开启了" + std::to_string(boxNum) + kind);
            }
        }
    }
    dropReward = rewards;
    const auto entries = RewardText::Merge(dropReward);
    rewardNum = int32_t(entries.size());
    // Rows from an earlier draw are destroyed first, so drawing again replaces them instead of
    // stacking on top.
    for (auto& ref : bars)
        if (BattleFourResultBar* bar = ref.Get()) bar->gameObject()->runtime()->Destroy(bar->gameObject());
    bars.clear();
    // Rounds up: 9 entries give 3 rows, and the last row gets one filled text and three empty
    // ones.
    const size_t rows = (entries.size() + 3) / 4;
    plat::GameObject* group = rewardGroup.Get() ? rewardGroup.Get()->gameObject() : gameObject();
    for (size_t j = 0; j < rows; ++j) {
        std::vector<std::string> texts(4);
        for (size_t k = 0; k < 4 && j * 4 + k < entries.size(); ++k) texts[k] = entries[j * 4 + k].ToString();
        plat::GameObject* row = PanelLoader::Instantiate("UI/BattlePanel/ResultPanel/BattleFourResultBar", group);
        BattleFourResultBar* bar = row ? row->GetComponent<BattleFourResultBar>() : nullptr;
        if (!bar) continue;
        row->SetLocalPosition({290, -kRowStep * float(j), 0});
        bar->Create(texts, false);
        bars.emplace_back(bar);
    }
    // Banner height and the offsets of the bottom group and scroller come in three sizes: up to
    // one row, two rows, and three or more, after which they stop growing.
    float banner = 535, btm = -30, scroll = -310;
    if (rows > 2) {
        banner = 705, btm = -200, scroll = -300;
    } else if (rows == 2) {
        banner = 645, btm = -140, scroll = -300;
    }
    if (auto* t = imgZhanDouShengLi.Get()) t->SetHeight(int(banner));
    if (auto* g = groupBtm.Get()) g->SetLocalPosition({0, btm, 0});
    if (auto* s = scroller.Get()) s->SetLocalPosition({0, scroll, 0});
    if (auto* w = rewardGroup.Get()) w->SetHeight(int(rows * 110));
    if (auto* w = bg.Get()) {
        // The backing frames the rows: from above the first row's icons to below the last row's
        // names, wherever the rows moved to.
        const float first = scroll + (rewardGroup ? rewardGroup->gameObject()->localPosition().y : 280.f);
        // Distance between the centres of the first and last rows. With two rows and the group at
        // y 280, first is -20 and span 105, so the frame is 255 high and centred at -20 - 52.5 -
        // 12 = -84.5.
        const float span = rows > 1 ? kRowStep * float(rows - 1) : 0.f;
        w->SetHeight(int(span + kRowFrame));
        w->gameObject()->SetLocalPosition({w->gameObject()->localPosition().x, first - span / 2 - kFrameDrop, 0});
        w->gameObject()->SetActive(true);
    }
    if (auto* l = txtLaXiangNum.Get()) {
        // The flag survives redraws, so once ShowLaXiangNum has set it, a new draw refreshes the
        // count.
        l->gameObject()->SetActive(laxiangBl);
        if (laxiangBl) l->SetText("本次共抽取" + std::to_string(rewardNum) + "次");
    }
}

// Uses the rewardNum left by the latest Draw, which counts entries after merging, not the pieces
// in the raw text.
void GetRewardPanel::ShowLaXiangNum() {
    laxiangBl = true;
    if (auto* l = txtLaXiangNum.Get()) {
        l->gameObject()->SetActive(true);
        l->SetText("本次共抽取" + std::to_string(rewardNum) + "次");
    }
}

void GetRewardPanel::SuccessTip(const EventParam& obj) {
    // The cast gives null when the event carries another type, and the pointer it carries may
    // itself be null, hence two checks before parsing.
    const auto* msg = std::any_cast<const nlohmann::json*>(&obj);
    if (!msg || !*msg) return;
    const SuccessTipMessage m = SuccessTipMessage::Parse(**msg);
    if (m.successType == 26 && m.param1 == 3) {
        if (auto* l = txtJiaYuanJingYan.Get()) {
            l->gameObject()->SetActive(true);
            l->SetText("家园经验" + m.param2);
        }
    }
}

// Starts the flights and the sound only; destroying the panel is not done here.
void GetRewardPanel::ClosePanel() {
    for (auto& ref : bars)
        if (BattleFourResultBar* bar = ref.Get())
            for (auto& item : bar->items)
                if (DropItem* d = item.Get()) d->ShowFlyEft({0, 0, 0});
    ScreenKit::Sound("4_ReceiveReward");
}

// The listener is removed with a callback built from the same object and method as in OnCreated.
// The timer for the next list is owned by the UI manager's object, since this panel is on its way
// out.
void GetRewardPanel::Remove() {
    if (EventCenter::instance) {
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &GetRewardPanel::SuccessTip));
        EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, EventParam(gameObject()));
    }
    if (UIManager* ui = UIManager::instance) {
        for (PANEL_ID id : {PANEL_ID::SphinxPanel, PANEL_ID::PandoraPanel, PANEL_ID::YuanZhengBattleInfoPanel})
            if (ui->GetPanelById(id)) ui->Destroy(id);
        // The next waiting list opens once this panel has gone.
        if (!queue_.empty() && TimeLine::GetInstance())
            TimeLine::GetInstance()->AddTimeEvent(TimeLineCall(&GetRewardPanel::OpenNext), 0, {}, ui->gameObject());
    }
}
