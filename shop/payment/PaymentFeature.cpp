/*
 * Wires payments into the program one phase at a time, as the caller asks. The component phase
 * registers the screens and fills the function hooks through which account, level, recruitment and
 * equipment code read payments without knowing PayModel. The data-pool phase supplies the model's
 * factory and the route of its message. Each hook looks the model up again at every call, so it
 * can be filled before a model exists, and until then it answers zero, false or an empty list.
 */
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "account/realname/FangChenMiHelper.h"
#include "account/sdk/SdkPayFacts.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/ModelRoute.h"
#include "core/Opcodes.h"
#include "equip/info/EquipPanelUi.h"
#include "herocraft/recruit/RecruitReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/payment/CheckPaymentConfirmPanel.h"
#include "shop/payment/CheckPaymentPanel.h"
#include "shop/payment/ChongZhiBar.h"
#include "shop/payment/ChongZhiMethodPanel.h"
#include "shop/payment/ChongZhiPanel.h"
#include "shop/payment/LeiChongBar.h"
#include "shop/payment/LeiChongCell.h"
#include "shop/payment/LeiChongPanel.h"
#include "shop/payment/PayHubCopy.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/PayUi.h"
#include "shop/payment/ShouChongPanel.h"
#include "shop/payment/YueKaPanel.h"

// The top-ups, the first and cumulative top-up and the monthly cards, and what the lower layers
// read of the payments.
void RegisterPaymentFeature(FeaturePhase phase) {
    // A phase without a case here does nothing, so the function can be called for every phase.
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<ChongZhiPanel>();
        registry.Register<ChongZhiBar>();
        registry.Register<ChongZhiMethodPanel>();
        registry.Register<CheckPaymentConfirmPanel>();
        registry.Register<CheckPaymentPanel>();
        registry.Register<YueKaPanel>();
        registry.Register<ShouChongPanel>();
        registry.Register<LeiChongPanel>();
        registry.Register<LeiChongBar>();
        registry.Register<LeiChongCell>();
        SdkPayFacts::pays = [] {
            const PayModel* m = PayUi::Model();
            return m ? int(m->pays.size()) : 0;
        };
        SdkPayFacts::rmb = [] {
            const PayModel* m = PayUi::Model();
            return m ? double(m->rmb) : 0.0;
        };
        SdkPayFacts::share = [] {
            const PayModel* m = PayUi::Model();
            return m && m->share;
        };
        GameLevelHooks::hooks.rewardShouChong = [] {
            const PayModel* m = PayUi::Model();
            return m && m->rewardShouChong;
        };
        RecruitReads::reads.zskaEndTime = [] {
            const PayModel* m = PayUi::Model();
            return m ? m->zskaEndTime : int64_t(0);
        };
        EquipPanelUi::hooks.equipStreng9Zhe = [] {
            const PayModel* m = PayUi::Model();
            return m && m->EquipStreng9Zhe();
        };
        // Times the server left out count as no time: such a payment is in no month.
        FangChenMiHelper::hooks.payRecords = [] {
            // Products and times are matched by index, and the loop stops at the shorter list:
            // three products with two times give two records, and the third is left out.
            std::vector<std::pair<int32_t, int64_t>> records;
            const PayModel* m = PayUi::Model();
            if (!m) return records;
            for (size_t i = 0; i < m->pays.size() && i < m->payTimes.size(); ++i)
                records.emplace_back(m->pays[i], m->payTimes[i]);
            return records;
        };
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // This stores a way to make the model, not a model; nothing is created until the pool
        // calls the factory.
        pool.factories.payModel = [] { return MakeOwnedService<PayModel>(); };
        // The route is given pointers to members rather than a model, so none has to exist while
        // it is being set.
        pool.SetRoute(Opcodes::RESPONSE_CHONGZHI, ModelRoute(&DataPool::payModel, &PayModel::Update, &CopyToHub));
        break;
    }
    }
}
