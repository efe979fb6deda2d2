#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// Which system announcements and button tips the role has seen. The lists only grow: the server
// resends them with every login and the client appends what it shows meanwhile; an id already
// held is not appended again.
class OpenSystemModel {
public:
    static constexpr int kPd = 1081;

    // pd 1081: appends "openIds", "guankaIds" and "openBtns" in order.
    void Update(const nlohmann::json& msg);
    bool HasOpenId(int32_t id) const;
    // Records a shown announcement once.
    void AddOpenId(int32_t id);

    std::vector<int32_t> openIds;        // systems whose announcement was shown
    std::vector<int32_t> guankaIds;      // kept for scripts
    std::vector<int32_t> openBtns;       // button tips seen
    std::vector<int32_t> openBtnsTemp;   // repeat tips pressed, not yet reported
    std::vector<int32_t> openBtnsFirstId; // tips whose fly-in was shown
};
