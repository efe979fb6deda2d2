#include "herocraft/collection/CollectionData.h"

#include "core/DataPool.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/growth/PiFuModel.h"
#include "hero/model/HeroModel.h"
#include "hub/HubReads.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"

HeroModel* CollectionData::Heroes() { return DataPool::instance ? DataPool::instance->heroModel.get() : nullptr; }
PiFuModel* CollectionData::PiFu() { return DataPool::instance ? DataPool::instance->pifuModel.get() : nullptr; }
HeroTuJianGuanModel* CollectionData::Halls() {
    return DataPool::instance ? DataPool::instance->heroTuJianGuanModel.get() : nullptr;
}
const StaticDataPool* CollectionData::Tables() { return StaticDataPool::instance; }

const StaticHeroVo* CollectionData::Hero(int32_t templateId) {
    const StaticDataPool* t = Tables();
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

const StaticPiFuVo* CollectionData::Skin(int32_t pifuId, int32_t heroId) {
    const StaticDataPool* t = Tables();
    return t && t->staticPiFuPool ? t->staticPiFuPool->GetStaticDataVo(pifuId, heroId) : nullptr;
}

bool CollectionData::HasSkins(int32_t templateId) {
    const StaticDataPool* t = Tables();
    return t && t->staticPiFuPool && !t->staticPiFuPool->GetStaticDataVoArr(templateId).empty();
}

bool CollectionData::OwnsTemplate(int32_t templateId) {
    const HeroModel* m = Heroes();
    return m && m->HaveHero(templateId);
}

int CollectionData::ZhuanShen() { return HubReads::Get().zhuanshen; }
