/*
 * Looks up heroes and bag counts, places effects and closes panels for the recruitment screens. A
 * missing table, bag or parent yields nullptr, 0 or no action, so callers test the result only.
 */
#include "herocraft/recruit/RecruitUi.h"

#include "core/DataPool.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackageVo.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropVo.h"

const StaticHeroVo* RecruitUi::Hero(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

const StaticHeroVo* RecruitUi::FirstHero(const std::string& reward, int32_t* type) {
    const size_t end = reward.find('#');
    // Without a '#', end is npos and substr takes the whole text. "8|12|1#8|15|1" is cut to
    // "8|12|1", so type becomes 8 and hero 12 is looked up; type is set even when that hero has no
    // row.
    const std::optional<DropVo> drop = DropVo::Parse(std::string_view(reward).substr(0, end));
    if (type) *type = drop ? drop->itemType : 0;
    return drop ? Hero(drop->itemId) : nullptr;
}

plat::GameObject* RecruitUi::Effect(const std::string& path, plat::GameObject* parent) {
    if (!parent) return nullptr;
    plat::GameObject* go = PanelLoader::Instantiate(path, parent);
    if (go) {
        go->SetLocalPosition({0, 0, 0});
        go->SetLocalScale({1, 1, 1});
    }
    return go;
}

void RecruitUi::DestroyChildren(plat::GameObject* parent) {
    if (!parent) return;
    for (const auto& c : parent->children()) parent->runtime()->Destroy(c.get());
}

void RecruitUi::CloseSelf(BasePanel& panel) {
    UIManager* ui = UIManager::instance;
    // The manager closes by id, so it is used only when the id leads to this very object; a panel
    // it does not hold is destroyed through its runtime.
    if (ui && ui->GetPanelByIntId(panel.intPanelId) == panel.gameObject()) ui->DestroyInt(panel.intPanelId);
    else if (plat::Runtime* rt = panel.gameObject()->runtime()) rt->Destroy(panel.gameObject());
}

int32_t RecruitUi::ItemNum(int32_t templateId) {
    const DataPool* pool = DataPool::instance;
    const PackageModel* bag = pool ? pool->packageModel.get() : nullptr;
    const auto item = bag ? bag->GetItemByTemplateId(templateId) : nullptr;
    return item ? item->num : 0;
}
