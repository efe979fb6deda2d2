#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MsgReader;
class WeiMianZhanBattleVo;

// One listed plane-war player with the best challenge made against them so far.
class WeiMianZhanRoleVo {
public:
    // Throws MessageError on a missing or ill-typed required key. A best-challenge text that
    // is not a battle object is logged and leaves `battleVo` unset; the player is kept.
    void Update(const nlohmann::json& msg);
    // Listed players arrive last first: the array under `key`, reversed.
    static std::vector<std::shared_ptr<WeiMianZhanRoleVo>> ReadReversed(const MsgReader& r, const char* key);

    std::string roleId;
    std::vector<int32_t> dw1, dw2, dw3;
    std::vector<int32_t> dwx1, dwx2, dwx3;
    std::vector<int32_t> dwj1, dwj2, dwj3;
    int32_t zl1 = 0, zl2 = 0, zl3 = 0;
    int32_t tempelateId = 0;
    std::string roleName;
    int32_t serverId = 0;
    int32_t jifenZuiJia = 0;
    int32_t tempelateIdZuiJia = 0;
    std::string roleNameZuiJia;
    std::vector<int32_t> dw1ZuiJia, dw2ZuiJia, dw3ZuiJia;
    std::vector<int32_t> dwx1ZuiJia, dwx2ZuiJia, dwx3ZuiJia;
    std::vector<int32_t> dwj1ZuiJia, dwj2ZuiJia, dwj3ZuiJia;
    int32_t zl1ZuiJia = 0, zl2ZuiJia = 0, zl3ZuiJia = 0;
    int32_t serverIdZuiJia = 0;
    std::shared_ptr<WeiMianZhanBattleVo> battleVo;
};
