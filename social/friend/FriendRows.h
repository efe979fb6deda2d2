#pragma once
#include <string>
#include <vector>

class EndlessScrollView;
class FriendModel;

// Rows of a friend list from its ids.
class FriendRows {
public:
    // One row per id with a record; an id without one is logged and draws nothing. Returns the
    // rows added.
    static size_t Add(EndlessScrollView& list, const char* path, const std::vector<std::string>& ids,
                      const FriendModel& m);
};
