#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class HeroVo;

// The assist slots of one main hero (a record of pd 1113 "zuzhanHeros").
struct ZhuZhanVo {
    static constexpr int32_t kMainRoleTemplate = 80000001;

    int32_t heroTemplateId = 0;
    int32_t taskProgress = 0; // slots open beyond slot 1
    std::array<int32_t, 4> posHeroIndexs{0, 0, 0, 0};
    // The heroes standing in the slots, as the server sent them (not slot order). They are in
    // no hero list: this is the only place that holds them.
    std::vector<std::shared_ptr<HeroVo>> heros;

    // The hero named by slot `pos` (1 to 4); none for an empty slot or a hero not sent.
    std::shared_ptr<HeroVo> GetHeroVoByPos(int32_t pos) const;
    std::shared_ptr<HeroVo> GetHeroVo(int32_t index) const;
    bool IsOpen(int32_t pos) const { return taskProgress >= pos - 1; }
};
