#pragma once
#include <cstdint>

class HeroModel;
class HeroTuJianGuanModel;
class PiFuModel;
class StaticDataPool;
struct StaticHeroVo;
struct StaticPiFuVo;

// The models and tables the collection screens read; any of them may be missing.
class CollectionData {
public:
    static HeroModel* Heroes();
    static PiFuModel* PiFu();
    static HeroTuJianGuanModel* Halls();
    static const StaticDataPool* Tables();
    static const StaticHeroVo* Hero(int32_t templateId);
    static const StaticPiFuVo* Skin(int32_t pifuId, int32_t heroId);
    static bool HasSkins(int32_t templateId);
    static bool OwnsTemplate(int32_t templateId);
    // The reincarnation count that gates the advanced halls.
    static int ZhuanShen();
};
