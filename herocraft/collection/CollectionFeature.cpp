#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "hero/growth/PiFuModel.h"
#include "herocraft/collection/EnemyInfoPanel.h"
#include "herocraft/collection/HeroSkinBar.h"
#include "herocraft/collection/HeroSkinCell.h"
#include "herocraft/collection/HeroSkinPanel.h"
#include "herocraft/collection/HeroTuJianCell.h"
#include "herocraft/collection/HeroTuJianEnemyBar.h"
#include "herocraft/collection/HeroTuJianEnemyCell.h"
#include "herocraft/collection/HeroTuJianIcon.h"
#include "herocraft/collection/HeroTuJianIconBar.h"
#include "herocraft/collection/HeroTuJianPanel.h"
#include "herocraft/collection/HeroTuJianPiFuBar.h"
#include "herocraft/collection/HeroTuJianPiFuCell.h"
#include "herocraft/collection/TuJianGuanBar.h"
#include "herocraft/collection/TuJianGuanCell.h"
#include "herocraft/collection/TuJianGuanGaoJiBar.h"
#include "herocraft/collection/TuJianGuanGaoJiPanel.h"
#include "platform/templates/ComponentRegistry.h"

// The collection with its halls, the skins and the enemy catalogue.
void RegisterCollectionFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        registry.Register<HeroSkinPanel>();
        registry.Register<HeroSkinCell>();
        registry.Register<HeroSkinBar>();
        registry.Register<HeroTuJianPanel>();
        registry.Register<HeroTuJianCell>();
        registry.Register<HeroTuJianIconBar>();
        registry.Register<HeroTuJianIcon>();
        registry.Register<HeroTuJianPiFuBar>();
        registry.Register<HeroTuJianPiFuCell>();
        registry.Register<TuJianGuanBar>();
        registry.Register<TuJianGuanGaoJiBar>();
        registry.Register<TuJianGuanCell>();
        registry.Register<TuJianGuanGaoJiPanel>();
        registry.Register<HeroTuJianEnemyBar>();
        registry.Register<HeroTuJianEnemyCell>();
        registry.Register<EnemyInfoPanel>();
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // The owned skins.
        pool.factories.pifuModel = [] { return MakeOwnedService<PiFuModel>(); };
        pool.SetRoute(Opcodes::RESPONSE_HERO_PIFU, [](DataPool& p, const nlohmann::json& m) {
            if (p.pifuModel) p.pifuModel->Update(m);
        });
        break;
    }
    }
}
