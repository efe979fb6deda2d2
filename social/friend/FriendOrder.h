#pragma once
#include <memory>
#include <string>
#include <vector>

class FriendVo;

// The order of every friend list (the friends tab, the squads' and the home's friend lists):
// online first, more rebirths first, then the name by code point.
class FriendOrder {
public:
    // An id without a record sorts after every id with one.
    static int SortFriend(const std::string& a, const std::string& b);
    // The same order on the records themselves; none stands for an id without a record.
    static int Compare(const FriendVo* a, const FriendVo* b);
    // Sorts the model's friend list in place (stable).
    static void SortFriends();
    // The friends' records in that order.
    static std::vector<std::shared_ptr<FriendVo>> SortedRecords();
};
