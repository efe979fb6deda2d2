#include "startup/config/SkillVo.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

bool SkillVo::Update(const nlohmann::json& o) {
    try {
        const MsgReader r(o);
        SkillVo next;
        next.skillId = r.Int32("a");
        next.skillLevel = r.Int32("b");
        next.open = r.Bool("c");
        // Every update builds a new entry, so a skill sent without the lock is unlocked.
        next.skillLock = r.OptBool("d").value_or(false);
        *this = next;
        return true;
    } catch (const MessageError&) {
        return false;
    }
}
