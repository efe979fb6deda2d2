#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One node of a maze line and what its event produced.
struct YuanZhengEventVo {
    int32_t evtId = 0;
    int32_t pos = 0;
    std::string content;
    std::string answer1, answer2, answer3;
    int32_t param = 0;
    std::string name;
    int32_t zhanli = 0;
    std::vector<int32_t> templateIds; // enemy slots; 0 empty
    std::vector<int32_t> hps;         // parallel to templateIds
    std::vector<int32_t> paramss;     // key "params": the temple's offered effects
};

// One line of nodes; updated in place by every pd 1106 that names it, never removed.
struct YuanZhengLineVo {
    int32_t line = 0;
    int32_t selectPos = 0;
    bool over = false;
    std::vector<YuanZhengEventVo> evtList;

    const YuanZhengEventVo* GetEvent(int32_t pos) const;
};

// One effect the run carries.
struct YuanZhengEftVo {
    int32_t eftId = 0;
    int32_t canBuShu = 0;
    int32_t num = 0;
};

// The expedition maze: the run (pd 1106) and the roster with its line-up (pd 1107).
class YuanZhengModel {
public:
    static constexpr int kPdBuZhen = 1107;
    static constexpr int32_t kReviveEft = 101012;
    static constexpr size_t kMaxEvents = 5;

    YuanZhengModel() : zhenrong(6, 0) {}

    // Both throw MessageError (nothing changed) on a missing or mistyped top-level key.
    void UpdateYuanZheng(const nlohmann::json& msg);
    void UpdateBuZhen(const nlohmann::json& msg);

    const YuanZhengLineVo* GetLine(int32_t line) const;
    const YuanZhengEftVo* GetEft(int32_t eftId) const;

    // Roster place of a hero index, -1 when the roster lacks it (or for 0).
    int RosterPlace(int32_t heroIndex) const;
    // A parallel roster list at `place`; 0 beyond its end (the lists may arrive short).
    static int32_t At(const std::vector<int32_t>& list, int place);
    int32_t HpOf(int32_t heroIndex) const { return At(hps, RosterPlace(heroIndex)); }
    int32_t TemplateOf(int32_t heroIndex) const { return At(templateIds, RosterPlace(heroIndex)); }

    bool start = false;
    int32_t nowLine = 0;
    int32_t resetBattleTime = 0;
    int32_t times = 0;
    int32_t step = 0;
    int32_t hadStep = 0;
    int32_t selectNow = 0;
    int32_t battleNum = 0;
    // In order of first arrival; shared so that a screen holding one keeps it alive.
    std::vector<std::shared_ptr<YuanZhengLineVo>> evtList;
    std::vector<YuanZhengEftVo> eftList;

    std::vector<int32_t> heroIndexs, templateIds, zhanlis, hps, hp1s, hp2s, levels;
    std::vector<int32_t> zhenrong; // always six
    int32_t zhanli = 0;

private:
    std::unordered_map<int32_t, size_t> lineAt_; // line number -> place in evtList
};
