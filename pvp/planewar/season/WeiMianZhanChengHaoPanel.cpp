/*
 * Lists the titles that fit the player's plane, previews a title at its current and next level,
 * and finds level-ups not yet shown on this device. Start draws the list before it calls
 * CheckUpgrade, which compares owned levels with a JSON record in local storage and returns the
 * popup's queue. ShowView rebuilds all rows whenever a title response arrives. The static helpers
 * for pictures and badges also serve the rows and the level-up popup, so a change to them affects
 * all three.
 */
#include "pvp/planewar/season/WeiMianZhanChengHaoPanel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "ui/widgets/ScreenKit.h"
#include "hub/title/ChengHaoModel.h"
#include "hub/title/TitleLevelUpComponent.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoBar.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoUpgradePanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticTitlePool.h"
#include "startup/config/StaticWeiMianTitlePool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"

namespace {
constexpr int kCentre = 4; // widget pivot centre
constexpr int kBadgeDepth = 5;

const ChengHaoModel* Titles() {
    const DataPool* pool = DataPool::instance;
    return pool ? pool->chenghaoModel.get() : nullptr;
}

int32_t LevelOf(int32_t id) {
    const ChengHaoModel* c = Titles();
    return c ? c->GetLevel(id) : 0;
}

// Null means either that the tables are not loaded or that this title has no row at that level;
// callers treat both alike.
const StaticWeiMianTitleVo* LevelRow(int32_t id, int32_t level) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticWeiMianTitlePool ? t->staticWeiMianTitlePool->GetStaticDataVo(id, level) : nullptr;
}

bool Owned(int32_t id) {
    const ChengHaoModel* c = Titles();
    return c && c->Owns(id);
}
} // namespace

void WeiMianZhanChengHaoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollView", scrollView);
    v.Field("groupYuLan", groupYuLan);
    v.Field("tsChengHao", tsChengHao);
    v.Field("tsChengHao1", tsChengHao1);
}

std::string WeiMianZhanChengHaoPanel::RecordKey() {
    const GameMain* gm = GameMain::instance;
    // Login name "amy" on server 12 gives "amy_12_WeiMianChengHaoUpgrade". Changing this format
    // orphans the stored records, and every owned title with a level row would be announced again.
    return (gm ? gm->loginName + "_" + std::to_string(gm->serverVo.serverId) : std::string("_")) + "_WeiMianChengHaoUpgrade";
}

bool WeiMianZhanChengHaoPanel::PlaneWarTitle(const StaticTitleVo& t) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    const int32_t plane = m ? m->data.zhenying : 0;
    // Group ids 9 to 15 count, both ends included. A title with fuwuqi 2 is refused for plane 1,
    // while fuwuqi 0 suits either. Without a model the plane is 0, so only titles with fuwuqi 0
    // pass.
    return t.groupId >= 9 && t.groupId <= 15 && (t.fuwuqi == 0 || t.fuwuqi == plane);
}

std::vector<const StaticTitleVo*> WeiMianZhanChengHaoPanel::ListTitles() {
    std::vector<const StaticTitleVo*> out;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!tables || !tables->staticTitlePool) return out;
    for (const StaticTitleVo& t : tables->staticTitlePool->datapool) {
        const bool always = std::find(std::begin(kAlwaysListed), std::end(kAlwaysListed), t.id) != std::end(kAlwaysListed);
        // The fixed ids skip only the ownership test, not the plane test. The stored pointers
        // refer to rows inside the table, so the table must stay unchanged while the list is in
        // use.
        if (PlaneWarTitle(t) && (always || Owned(t.id))) out.push_back(&t);
    }
    const ChengHaoModel* c = Titles();
    // The title received last comes first; titles not owned follow by id.
    auto place = [c](const StaticTitleVo* t) { return c ? c->IndexOf(t->id) : -1; };
    std::stable_sort(out.begin(), out.end(), [&](const StaticTitleVo* a, const StaticTitleVo* b) {
        const int pa = place(a), pb = place(b);
        // Owned titles come before the others, whose place is -1. Places 0 and 3 plus two titles
        // not owned sort as 3, 0, then the lower id and the higher id.
        if ((pa < 0) != (pb < 0)) return pa >= 0;
        if (pa >= 0) return pa > pb;
        return a->id < b->id;
    });
    return out;
}

std::string WeiMianZhanChengHaoPanel::Picture(const StaticTitleVo& t, int32_t level) {
    const StaticWeiMianTitleVo* row = LevelRow(t.id, level);
    return row ? row->icon : t.icon;
}

plat::GameObject* WeiMianZhanChengHaoPanel::MakeBadge(plat::GameObject* holder, const StaticTitleVo& t,
                                                      const std::string& picture, int32_t level) {
    if (!holder) return nullptr;
    // Clearing happens before the load, so a picture without a template leaves the holder empty
    // instead of showing the previous badge.
    Tools::ClearTransFormChild(holder);
    plat::GameObject* go = PanelLoader::Instantiate(kBadgeFolder + picture, holder);
    if (!go) return nullptr;
    go->SetLocalPosition({0, 0, 0});
    go->SetLocalScale({1, 1, 1});
    if (auto* badge = go->GetComponent<TitleLevelUpComponent>()) badge->Create(t.id, kCentre, level, kBadgeDepth);
    return go;
}

void WeiMianZhanChengHaoPanel::Start() {
    BasePanel::Start();
    BindClick(groupYuLan.Get(), "BtnClick", &WeiMianZhanChengHaoPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_CHENGHAO, RefCallback(this, &WeiMianZhanChengHaoPanel::ShowView));
    ScreenKit::Show(groupYuLan, false);
    ShowView();
    // The record has already been written when this returns, before the popup is opened below.
    const std::vector<WeiMianZhanChengHaoUpgradeInfo> queue = CheckUpgrade();
    if (queue.empty()) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanChengHaoUpgradePanel);
    if (auto* popup = go ? go->GetComponent<WeiMianZhanChengHaoUpgradePanel>() : nullptr) popup->Create(queue);
}

void WeiMianZhanChengHaoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void WeiMianZhanChengHaoPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        EndlessScrollView* list = scrollView.Get();
        if (!list) return;
        // The scroll offset is read before the rows are removed and restored after Init, so
        // wearing a title does not throw the player back to the top.
        const plat::Vec2 offset = list->panel ? list->panel->clipOffset() : plat::Vec2{};
        list->Remove();
        // The rows keep this callback, so it holds a checked reference instead of a bare this
        // pointer and does nothing once the panel is gone.
        plat::Ref<WeiMianZhanChengHaoPanel> self(this);
        auto cb = [self](const StaticTitleVo& t) {
            if (auto* p = self.Get()) p->CallBackYuLan(t);
        };
        for (const StaticTitleVo* t : ListTitles()) list->AddChild(kBarPath, WeiMianZhanChengHaoBar::Args{t, cb});
        list->Init();
        list->MoveToOffset(offset);
    });
}

void WeiMianZhanChengHaoPanel::CallBackYuLan(const StaticTitleVo& t) {
    const int32_t level = LevelOf(t.id);
    ScreenKit::Show(groupYuLan, true);
    MakeBadge(tsChengHao.Get(), t, Picture(t, level), level);
    // A title at level 3 shows badges for 3 and 4. If level 4 has no row, Picture falls back to
    // the title's own icon.
    MakeBadge(tsChengHao1.Get(), t, Picture(t, level + 1), level + 1);
}

std::vector<WeiMianZhanChengHaoUpgradeInfo> WeiMianZhanChengHaoPanel::CheckUpgrade() {
    std::vector<WeiMianZhanChengHaoUpgradeInfo> queue;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!tables || !tables->staticTitlePool) return queue;
    const std::string key = RecordKey();
    const std::string stored = localStorage::getItem(key);
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so takes the repair path below.
    nlohmann::json record = nlohmann::json::parse(stored.empty() ? "{}" : stored, nullptr, false);
    if (!record.is_object()) {
        // Only this screen writes the record: a damaged one shows the level-ups once more.
        plat::Log::Error("plane-war title record is not a JSON object, read as {}: " + stored.substr(0, 80));
        record = nlohmann::json::object();
    }
    for (const StaticTitleVo& t : tables->staticTitlePool->datapool) {
        if (!PlaneWarTitle(t) || !Owned(t.id)) continue;
        const int32_t level = LevelOf(t.id);
        const StaticWeiMianTitleVo* row = LevelRow(t.id, level);
        // An owned title without a row for its level is neither queued nor recorded, so it can
        // still be announced once a row exists.
        if (!row) continue;
        const std::string member = "id" + std::to_string(t.id);
        const auto it = record.find(member);
        if (it != record.end()) {
            int32_t shown = 0; // a level that is no 32-bit whole number counts as none shown
            plat::AsInt32(*it, shown);
            // A recorded level equal to or above the present one stays silent, so a title that
            // drops from 5 to 3 shows nothing and keeps 5 on record.
            if (shown >= row->level) continue;
            // The popup shows just the last step: recorded 2 and now 4 is queued as 3 to 4. A
            // title with no record is queued from 0 instead.
            queue.push_back({&t, level - 1, level});
        } else {
            queue.push_back({&t, 0, level});
        }
    }
    // Only queued titles are overwritten; other members stay as read, and an empty queue writes
    // nothing.
    for (const auto& q : queue) record["id" + std::to_string(q.staticTitleVo->id)] = q.nowLevel;
    if (!queue.empty()) localStorage::setItem(key, record.dump());
    return queue;
}

void WeiMianZhanChengHaoPanel::BtnClick(plat::GameObject* btn) {
    // The preview group is its own close button: a tap on it hides it.
    if (btn && btn == groupYuLan.Get()) btn->SetActive(false);
}
