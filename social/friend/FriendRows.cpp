/*
 * Turns role ids into rows of a scroll list, handing each row the model's shared record.
 */
#include "social/friend/FriendRows.h"

#include "platform/runtime/Log.h"
#include "social/friend/FriendModel.h"
#include "ui/lists/EndlessScrollView.h"

size_t FriendRows::Add(EndlessScrollView& list, const char* path, const std::vector<std::string>& ids,
                       const FriendModel& m) {
    size_t rows = 0;
    for (const std::string& id : ids) {
        std::shared_ptr<FriendVo> vo = m.GetRoleById(id);
        if (!vo) {
            plat::Log::Error(std::string("friend list: ") + id + " has no record, no row");
            continue;
        }
        list.AddChild(path, vo);
        ++rows;
    }
    // Can be less than ids.size(): five ids of which one has no record give 4.
    return rows;
}
