#include "sandbox/GameScript.h"

namespace sandbox {

// The login a real server performs, with small made-up data: the login request (pktId 0) gets
// the clock and a fresh session key, the login result and the role record; the enter-world
// request (pktId 2) gets the start-up data, closed by its end marker. Features add their start-up
// messages to the pktId 2 rule, before pd 1139.
const std::string& DefaultGameScript() {
    static const std::string script = R"json({
  "rules": [
    { "on": 0, "do": [
      { "send": { "pd": 1006, "a": "$now", "b": "$key" } },
      { "send": { "pd": 1000, "a": true, "roleName": "sandbox" } },
      { "send": { "pd": 1001, "a": 1, "b": "10001", "c": "沙盒勇者", "e": 120, "f": 500, "g": 10000,
                  "h": 10, "i": 50, "platUserName": "sandbox", "j": 1, "k": 1, "m": 1000, "o": 0,
                  "jjJifen": 0, "jjcTime": 5, "buyJjcTimes": 0, "rongyu": 0, "youqingdian": 0,
                  "ronglian": 0, "jiban": 0, "xuejing": 0, "totalRmb": 0, "wujingbi": 0,
                  "tzSuiPian": 0, "shenqiSuiPian": 0, "yuanzhengBi": 0, "t": "$now" } }
    ] },
    { "on": 2, "do": [
      { "send": { "pd": 1139 } }
    ] }
  ]
})json";
    return script;
}

} // namespace sandbox
