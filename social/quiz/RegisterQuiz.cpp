/*
 * Connects the quiz features to the rest of the game: components to the registry, models and
 * message routes to DataPool, and the event window to the activity hub. Each quiz message updates
 * the model first and then refreshes the copy that the red dots read.
 */
#include "social/quiz/RegisterQuiz.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "core/DataPool.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "social/quiz/BuyDaTiTimePanel.h"
#include "social/quiz/ChatDaTiModel.h"
#include "social/quiz/ChatTestPanel.h"
#include "social/quiz/DaTiBox.h"
#include "social/quiz/DaTiModel.h"
#include "social/quiz/DaTiPanel.h"
#include "social/quiz/DaTiRankingBar.h"
#include "social/quiz/DaTiRankingPanel.h"
#include "social/quiz/DaTiResultPanel.h"
#include "social/quiz/YaoCaoChoosePanel.h"

namespace {

// Builds a full new copy and swaps it in at the end, so later changes to the model do not show in
// it until this runs again.
void CopyToRedPoints(const DaTiModel& m) {
    auto reads = std::make_shared<RedPointReads::DaTi>();
    reads->startTime = m.startTime;
    reads->endTime = m.endTime;
    reads->jifen = m.jifen;
    reads->canDaTiTimes = m.canDaTiTimes;
    for (int k = 0; k < 5; ++k) reads->reward[k] = m.reward[k];
    RedPointReads::Get().daTi = std::move(reads);
}

void RegisterQuizModels(DataPool& pool) {
    pool.factories.datiModel = [] {
        auto m = MakeOwnedService<DaTiModel>();
        // A first copy at creation gives the red dot the model's starting values before any
        // message arrives.
        CopyToRedPoints(*m);
        return m;
    };
    pool.factories.chatDaTiModel = [] { return MakeOwnedService<ChatDaTiModel>(); };
    pool.SetRoute(DaTiModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
        if (!p.datiModel) return;
        p.datiModel->Update(msg);
        // Must follow Update, or the red dot would lag one message behind.
        CopyToRedPoints(*p.datiModel);
    });
    pool.SetRoute(ChatDaTiModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
        if (p.chatDaTiModel) p.chatDaTiModel->Update(msg);
    });
}

} // namespace

void RegisterQuiz(plat::ComponentRegistry& registry) {
    registry.Register<DaTiBox>();
    registry.Register<DaTiPanel>();
    registry.Register<DaTiResultPanel>();
    registry.Register<DaTiRankingBar>();
    registry.Register<DaTiRankingPanel>();
    registry.Register<BuyDaTiTimePanel>();
    registry.Register<YaoCaoChoosePanel>();
    registry.Register<ChatTestPanel>();
    // The static's initializer runs a single time, so calling RegisterQuiz again does not queue
    // the models twice.
    static const bool once = [] {
        DataPool::featureRegistrations.push_back(&RegisterQuizModels);
        return true;
    }();
    (void)once;
    // The activity hub shows the quiz's button only inside its window.
    ActiveTotalHooks::hooks.daTiWindow = [] {
        // Looked up at each call, so the hub follows the current model. Without a model it gets a
        // default Window.
        const DataPool* pool = DataPool::instance;
        const DaTiModel* m = pool ? pool->datiModel.get() : nullptr;
        return m ? ActiveTotalHooks::Window{m->startTime, m->endTime} : ActiveTotalHooks::Window{};
    };
}
