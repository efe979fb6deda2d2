/*
 * Wraps two of SkillDefine's text builders as script functions. Each wrapper converts its
 * arguments, calls the C++ method and returns the text, keeping nothing between calls.
 */
#include "battle/skilltext/SkillDefineScripts.h"

#include "battle/skilltext/SkillDefine.h"
#include "platform/script/ScriptArgs.h"
#include "platform/script/ScriptEnv.h"
#include "startup/config/TableCodec.h"

void BindSkillDefineScripts() {
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    plat::ScriptRef table = env.NewTable();
    env.SetFunction(table, "GetEftString", [](plat::ScriptArgs args) -> plat::ScriptValue {
        std::vector<SkillEffectVo> efts;
        const std::string text = plat::TextArg(args, 0);
        // The effects are parsed again on each call. Empty text skips the split, so the list stays
        // empty and so does the answer.
        if (!text.empty()) TableCodec::SplitEach(text, '#', [&](std::string_view item) { efts.emplace_back(item, 0); });
        return SkillDefine::GetEftString(efts, plat::IntArg(args, 1, "GetEftString: lv"),
                                         plat::IntArg(args, 2, "GetEftString: attackTime", 1));
    });
    env.SetFunction(table, "GetTargetString", [](plat::ScriptArgs args) -> plat::ScriptValue {
        return SkillDefine::GetTargetString(plat::IntArg(args, 0, "GetTargetString: tId"),
                                            plat::IntArg(args, 1, "GetTargetString: tNum"), plat::TextArg(args, 2));
    });
    // The table becomes global only once both functions are in it.
    env.SetField(env.Globals(), "SkillDefine", table);
}
