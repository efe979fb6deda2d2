#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/campwar/model/ZhenYingBattle.h"
#include "pvp/campwar/model/ZhenYingBiWuVo.h"
#include "pvp/campwar/model/ZhenYingDanMuVo.h"
#include "pvp/campwar/model/ZhenYingData.h"
#include "pvp/campwar/model/ZhenYingLogVo.h"
#include "pvp/campwar/model/ZhenYingTaskVo.h"

// Everything the server pushes of the camp war, read by every camp-war screen. Messages are
// read key by key: a bad key is logged and keeps its old value, a list element of the wrong
// shape is logged and skipped, so one slip of the server never blanks a war screen.
class ZhenYingModel {
public:
    static constexpr int kPdBattle = 1118, kPdEmail = 1119, kPdBiWu = 1120, kPdData = 1121, kPdBuZhen = 1122,
                         kPdTask = 1123, kPdDanMu = 1124, kPdLog = 1125;

    ZhenYingModel();
    ~ZhenYingModel();

    void UpdateBattle(const nlohmann::json& msg);
    void UpdateEmail(const nlohmann::json& msg);
    void UpdateBiWu(const nlohmann::json& msg);
    void UpdateData(const nlohmann::json& msg);
    void UpdateBuZhen(const nlohmann::json& msg);
    void UpdateTask(const nlohmann::json& msg);
    void UpdateDanMu(const nlohmann::json& msg);
    void UpdateLog(const nlohmann::json& msg);

    ZhenYingBiWuVo* GetBiWuVo(int32_t rank) const;
    const ZhenYingTaskVo* GetZhenYingTaskVo(int32_t id) const;
    // A session's start request: the war's data, then its bouts.
    static void SendStart();

    std::vector<std::shared_ptr<ZhenYingDanMuVo>> danmuList;
    std::vector<std::shared_ptr<ZhenYingLogVo>> logList;
    // Arrival order; a bout keeps its object when it is updated, so a screen holding one sees
    // the new values.
    std::vector<std::shared_ptr<ZhenYingBiWuVo>> biwuList;
    std::vector<std::shared_ptr<ZhenYingTaskVo>> taskList;
    std::shared_ptr<ZhenYingBattle> zhenYingBattle = std::make_shared<ZhenYingBattle>();
    ZhenYingData zhenYingData;
    XueZhanEmailModel zhenYingEmailData;
    std::vector<int32_t> duiwu1, duiwu2, duiwu3;
    std::vector<int32_t> id1, id2, id3;
    int32_t zl1 = 0, zl2 = 0, zl3 = 0;
    int32_t day = 0;
    // A sign-up was saved and its outcome waits for the next war data.
    bool baomingSent = false;

private:
    void EnableCampChat() const;
};
