/*
 * Fills itself once in Start, from the level table and the drop text in the shared DataPool, and
 * then sets a timer that closes it. It takes no arguments, so the pool must hold the battle's
 * drops before the panel starts.
 */
#include "battle/screens/BattleSimpleResultPanel.h"

#include "battle/screens/BattleDropList.h"
#include "core/DataPool.h"
#include "core/TimeLine.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"

void BattleSimpleResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("ts", ts);
    v.Field("txt1", txt1);
    v.Field("txt2", txt2);
    v.Field("deleteTm", deleteTm);
}

void BattleSimpleResultPanel::Start() {
    const DataPool* pool = DataPool::instance;
    // Names the level before the current one. If the table has no such row, both labels keep their
    // prefab text and the rewards are still shown.
    const int level = (pool && pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0) - 1;
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticGameLevelVo* row =
        tables && tables->staticGameLevelPool ? tables->staticGameLevelPool->GetStaticDataVo(level) : nullptr;
    if (row) {
        if (plat::UILabel* l = txt1.Get()) l->SetText(AITool::GetMapName(row->chapterId));
        // The second and third parts of the name are joined again: "A-3-7" has dashes at 1 and 3,
        // which gives "3-7". Missing parts become empty and are logged.
        const size_t a = row->name.find('-');
        const size_t b = a == std::string::npos ? a : row->name.find('-', a + 1);
        if (b == std::string::npos) plat::Log::Error("BattleSimpleResultPanel: level name \"" + row->name + "\" has fewer than three parts");
        std::string second = a == std::string::npos ? "" : row->name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        // Without a third dash `find` returns npos; the length is then still huge after the
        // subtraction, and `substr` cuts it at the end of the name.
        std::string third = b == std::string::npos ? "" : row->name.substr(b + 1, row->name.find('-', b + 1) - b - 1);
        if (plat::UILabel* l = txt2.Get()) l->SetText(second + "-" + third);
    }
    const BattleDropList drops = BattleDropList::Parse(pool ? pool->tipData.param2 : std::string(), true);
    for (size_t i = 0; i < drops.entries.size(); ++i) {
        plat::GameObject* go = PanelLoader::Instantiate(kItemTemplate, ts.Get() ? ts.Get() : gameObject());
        DropItem* item = go ? go->GetComponent<DropItem>() : nullptr;
        if (!item) {
            plat::Log::Error(std::string("BattleSimpleResultPanel: no icon from ") + kItemTemplate);
            // Later icons would come from the same template, so the loop stops after one log line.
            break;
        }
        go->SetLocalPosition({100.f * float(i), 0, 0});
        item->Create(drops.entries[i].ToString(), false);
    }
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &BattleSimpleResultPanel::CloseSelf), deleteTm, {}, gameObject());
}

void BattleSimpleResultPanel::CloseSelf(const EventParam&) {
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::BattleSimpleResultPanel);
}
