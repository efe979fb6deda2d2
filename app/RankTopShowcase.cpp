/*
 * Swaps the open ranking screen's list for a single top cell and back. Place() and Remove() both
 * start from RankingList(), which finds the list through the panel manager and logs when it
 * cannot. No state is kept here: the cell stays in the scene as a sibling of the list, and the two
 * calls toggle which of them is active.
 */
#include "app/RankTopShowcase.h"

#include "core/DataPool.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankTopCell.h"
#include "shop/ranking/RankingPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

namespace {

// The ranking screen's list, when the screen is open.
plat::GameObject* RankingList() {
    UIManager* ui = UIManager::instance;
    plat::GameObject* screen = ui ? ui->GetPanelById(PANEL_ID::RankingPanel) : nullptr;
    RankingPanel* ranking = screen ? screen->GetComponent<RankingPanel>() : nullptr;
    plat::GameObject* list = ranking && ranking->barScroller ? ranking->barScroller->gameObject() : nullptr;
    // A list without a parent counts as not open, because the callers search for the cell, and
    // create it, under that parent.
    if (!list || !list->parent()) plat::Log::Error("ranktop: the ranking screen is not open");
    return list && list->parent() ? list : nullptr;
}

} // namespace

bool RankTopShowcase::Place() {
    plat::GameObject* list = RankingList();
    const RankModel* model = DataPool::instance ? DataPool::instance->rankModel.get() : nullptr;
    if (!list) return false;
    if (!model || model->ranks.empty()) {
        plat::Log::Error("ranktop: the ranking board has no rows");
        return false;
    }
    // The search takes in inactive objects, so a cell that Remove() hid is found and filled again
    // instead of a second one being created.
    RankTopCell* cell = list->parent()->GetComponentInChildren<RankTopCell>(true);
    plat::GameObject* go = cell ? cell->gameObject() : PanelLoader::Instantiate(kCellPath, list->parent());
    if (!cell && go) cell = go->GetComponent<RankTopCell>();
    if (!cell) {
        plat::Log::Error(std::string("ranktop: no top cell from ") + kCellPath);
        return false;
    }
    // The list draws in a panel of its own above the screen's: the cell takes its place.
    go->SetLocalPosition(list->localPosition());
    go->SetActive(true);
    list->SetActive(false);
    cell->Create(model->ranks.front());
    return true;
}

bool RankTopShowcase::Remove() {
    plat::GameObject* list = RankingList();
    if (!list) return false;
    // With no cell placed before, this step is skipped and the call still succeeds, leaving the
    // list active.
    if (RankTopCell* cell = list->parent()->GetComponentInChildren<RankTopCell>(true)) cell->gameObject()->SetActive(false);
    list->SetActive(true);
    return true;
}
