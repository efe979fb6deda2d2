/*
 * Claims the idle income as soon as the panel starts and shows the result when the success answer
 * arrives. The answer carries one reward string, which Build splits into two totals and three row
 * strings, and BuildRows turns those into OffLineCell objects. Build, BuildRows and FlyIn are
 * static and keep no panel state, so QuickBattlePanel uses them too.
 */
#include "campaign/level/OffLinePanel.h"

#include "campaign/level/FuBenPacket.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/OffLineCell.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "platform/text/Split.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItemFlyPanel.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Accepts a number only if the whole string is consumed, so "12a" fails; empty or overflowing text
// makes stoll throw and also gives false.
bool ToLong(const std::string& s, int64_t& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}
// The separator goes in only between entries, so a row that got nothing stays empty, which is how
// BuildRows and OffLineCell recognise it.
void Append(std::string& row, const std::string& entry) {
    if (!row.empty()) row += "#";
    row += entry;
}
} // namespace

// "1|100#8|301|2" gives gold 100 and rows[0] = "8|301|2". Amounts of gold and experience are
// summed here, while row entries are only collected and get merged later by OffLineCell.
OffLineRewardSummary OffLineRewardSummary::Build(const std::string& rewards) {
    OffLineRewardSummary s;
    for (const std::string& item : plat::Split(rewards, "#")) {
        if (item.empty()) continue;
        const std::vector<std::string> f = plat::Split(item, "|");
        if (f.size() < 2) continue;
        int64_t type = 0, amount = 0;
        // A two-part item counts its second part as the amount.
        if (!ToLong(f[0], type) || !ToLong(f.size() >= 3 ? f[2] : f[1], amount)) {
            plat::Log::Error("OffLinePanel: reward \"" + item + "\" unreadable; skipped");
            continue;
        }
        const std::string a = std::to_string(amount);
        switch (type) {
        case 1: s.gold += amount; break;
        case 14: s.exp += amount; break;
        case 8: Append(s.rows[0], "8|" + f[1] + "|" + a); break;
        case 6: Append(s.rows[1], "6|" + f[1] + "|" + a); break;
        case 5: Append(s.rows[2], "5|" + f[1] + "|" + a); break;
        // These types are given the negated type as id in place of their own: "2|0|50" becomes
        // "2|-2|50". As OffLineCell merges by id, amounts of one type add up and different types
        // stay apart.
        case 2:
        case 3:
        case 4:
        case 10:
        case 16: Append(s.rows[2], std::to_string(type) + "|-" + std::to_string(type) + "|" + a); break;
        // Any other type is left out of the result without a log line.
        default: break;
        }
    }
    return s;
}

void OffLinePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("obj", obj);
    v.Field("rewardGroup", rewardGroup);
    v.Field("txtExp", txtExp);
    v.Field("txtGold", txtGold);
    v.Field("txtTime", txtTime);
    v.Field("tsGold", tsGold);
    v.Field("tsExp", tsExp);
}

void OffLinePanel::Start() {
    if (obj) obj->SetActive(false);
    if (EventCenter* ec = EventCenter::instance) {
        // Registered before the request goes out, so the answer finds its listener.
        ec->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &OffLinePanel::ShowView));
        listening_ = true;
    }
    FuBenPacket pkt(0, FuBenPacket::Operate_LIXIAN, 0);
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

void OffLinePanel::OnDestroyed() {
    // Removal needs a callback built from the same object and method as the one that was added.
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &OffLinePanel::ShowView));
    listening_ = false;
    BasePanel::OnDestroyed();
}

std::string OffLinePanel::TimeText(int64_t elapsedMs) {
    // The limit in milliseconds lies one second above the cap, yet the values between also divide
    // down to 43200, so both paths read 12:00:00. Below it, 3725000 ms gives 3725 s, shown as
    // 01:02:05.
    int64_t seconds = elapsedMs >= kCapMs ? kCapSeconds : elapsedMs / 1000;
    if (seconds < 0) seconds = 0;
    return AITool::SetNumTo2Lenth(int(seconds / 3600)) + ":" + AITool::SetNumTo2Lenth(int(seconds / 60 % 60)) + ":" +
           AITool::SetNumTo2Lenth(int(seconds % 60));
}

void OffLinePanel::BuildRows(const OffLineRewardSummary& s, plat::GameObject* parent, bool emptyRows,
                             std::vector<plat::Ref<OffLineCell>>& cells, std::function<void()> closecb) {
    // A cell that is already gone yields null from its Ref and is skipped.
    for (auto& c : cells)
        if (OffLineCell* cell = c.Get()) cell->gameObject()->runtime()->Destroy(cell->gameObject());
    cells.clear();
    if (!parent) return;
    float y = 0;
    auto add = [&](int kind) {
        plat::GameObject* go = PanelLoader::Instantiate(OffLineCell::kTemplate, parent);
        OffLineCell* cell = go ? go->GetComponent<OffLineCell>() : nullptr;
        if (!cell) {
            plat::Log::Error(std::string("OffLinePanel: ") + OffLineCell::kTemplate + " did not load");
            return;
        }
        go->SetLocalScale({1, 1, 1});
        go->SetLocalPosition({0, y, 0});
        // Must come before the height is read below, because filling the cell is what sizes its
        // container. A first row of five icons is 242 high, so the next one starts at y = -242.
        cell->Create(s.rows[kind - 1], kind, closecb);
        cells.emplace_back(cell);
        y -= float(cell->container ? cell->container->height() : 0);
    };
    for (int kind = 1; kind <= 3; ++kind)
        if (!s.rows[kind - 1].empty()) add(kind);
    if (emptyRows)
        for (int kind = 1; kind <= 3; ++kind)
            if (s.rows[kind - 1].empty()) add(kind);
}

void OffLinePanel::ShowView(const EventParam&) {
    PATCH_HOOK("OffLinePanel.ShowView", this);
    if (obj) obj->SetActive(true);
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    const ResponseSuccessData& tip = pool->tipData;
    // The success opcode is shared by different requests, so packet id and operation pick out the
    // answer to this claim; for others the labels and rows stay as they are.
    if (tip.successType != 1 || tip.requestId != FuBenPacket::kPktId || tip.param1 != FuBenPacket::Operate_LIXIAN) return;
    const int64_t last = pool->fubenModel ? pool->fubenModel->lastGuaJiTime : 0;
    if (txtTime) txtTime->SetText(TimeText(pool->GetServerTime() - last));
    const OffLineRewardSummary s = OffLineRewardSummary::Build(tip.param2);
    if (txtExp) txtExp->SetText(AITool::ZipNumber(s.exp));
    if (txtGold) txtGold->SetText(AITool::ZipNumber(s.gold));
    // The cells store this closure, and the Ref turns a tap into a no-op once the panel is gone.
    plat::Ref<OffLinePanel> self(this);
    BuildRows(s, rewardGroup.Get(), true, offLineCells, [self] {
        if (OffLinePanel* p = self.Get()) p->CloseClick();
    });
}

void OffLinePanel::CloseClick() { ClickCloseBg(nullptr); }

void OffLinePanel::FlyIn(plat::GameObject* gold, plat::GameObject* exp) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::DropItemFlyPanel);
    DropItemFlyPanel* fly = go ? go->GetComponent<DropItemFlyPanel>() : nullptr;
    if (!fly) return;
    // Uses the same type numbers as Build, 1 for gold and 14 for experience; either source object
    // may be null and is then left out.
    if (gold) fly->Create("1|0|1", gold->WorldPosition(), {0, 0, 0});
    if (exp) fly->Create("14|0|1", exp->WorldPosition(), {0, 0, 0});
}

void OffLinePanel::ClosePanel() {
    // Runs before the base close, while the label objects are still there to give their world
    // positions.
    FlyIn(tsGold.Get(), tsExp.Get());
    BasePanel::ClosePanel();
}
