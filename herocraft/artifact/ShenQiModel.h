#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

#include "hero/skill/Active7Vo.h"
#include "herocraft/artifact/ShenQiVo.h"

// The artifacts: the heroes' activated ones (pd 1095), the running unlock task (pd 1096) and
// the main role's three with the one in use (pd 1103). The server decides every change; the
// client keeps what it sends.
class ShenQiModel {
public:
    static constexpr int kPd = 1095;
    static constexpr int kTaskPd = 1096;
    static constexpr int kMainPd = 1103;
    static constexpr int32_t kMainRole = 80000001;

    std::vector<Active7Vo> tasks;
    int32_t id = -1; // template whose unlock task runs, -1 none
    std::vector<ShenQiVo> shenqis;
    ShenQiVo mainSq1, mainSq2, mainSq3;
    int32_t nowUseId = 0;

    // An element that does not read is logged and skipped; the others update in place or are
    // appended. Nothing is removed.
    void Update(const nlohmann::json& msg);
    // "id" is required (MessageError, model unchanged); a task that does not read is skipped.
    void UpdateTask(const nlohmann::json& msg);
    // "nowUseId" and "shenqis" are required; fewer than three elements fill those present.
    void UpdateMainShenQi(const nlohmann::json& msg);

    const ShenQiVo* GetShenQi(int32_t id) const;
    const ShenQiVo* GetMainShenqi(int32_t id) const;
    const Active7Vo* GetActive(int32_t id) const;
    // The hero's artifact, else the main role's of that id.
    const ShenQiVo* GetAny(int32_t id) const;
};
