/*
 * Checks the friend model by feeding it server messages and reading back its lists, page counts
 * and role records. A test is a run of messages with expectations between them, and state builds
 * up inside it: a later check leans on the lists, records and counters that earlier messages left.
 * Ids and records are held apart, so a list may name an id that has no record. The last cases
 * cover the friend sort and the details of another player, which arrive under a pd of their own.
 */
#include "FriendFixture.h"

#include "hub/HubReads.h"
#include "social/friend/FriendOrder.h"
#include "social/friend/FriendModel.h"
#include "social/friend/OtherRoleInfo.h"

namespace {

using Ids = std::vector<std::string>;

class FriendModelTest : public FriendTest {
protected:
    // Carries ids but no roleList, so the ids it names gain no record through it. The three
    // counters have different values, so one stored in the place of another would show.
    nlohmann::json Delta(int operate, const char* key, const Ids& ids) {
        return {{"pd", FriendModel::kPdInfo}, {"operate", operate}, {"zengsongTime", 4}, {"lingquTime", 5}, {"qiecuoTime", 6}, {key, ids}};
    }
};

TEST_F(FriendModelTest, AddKeepsOrderAndSkipsANullBlacklistAndRepeats) {
    std::vector<nlohmann::json> roles;
    for (int i = 1; i <= 8; ++i) roles.push_back(Role("f" + std::to_string(i), "F" + std::to_string(i)));
    roles.push_back(Role("a1", "A1"));
    roles.push_back(Role("a2", "A2"));
    nlohmann::json m = AddFriends(roles);
    // AddFriends lists all ten roles as friends, so the two applicants are taken off the end
    // again. Their records stay in the message, which is why ten roles but eight friends are held.
    m["friends"].erase(m["friends"].end() - 2, m["friends"].end());
    m["applyIds"] = {"a1", "a2"};
    m["zengsongs"] = {"f1"};
    m["blackList"] = nullptr;
    Receive(m);
    FriendModel& f = friends();
    EXPECT_EQ(f.friends.size(), 8u);
    EXPECT_EQ(f.applyIds, (Ids{"a1", "a2"}));
    EXPECT_EQ(f.zengsongs, (Ids{"f1"}));
    EXPECT_TRUE(f.blacklist.empty());
    // Eight friends at seven a page need a second page; two applicants fit on one.
    EXPECT_EQ(f.friendPage, 2);
    EXPECT_EQ(f.applyPage, 1);
    ASSERT_TRUE(HubReads::Get().friendApplyIds);
    EXPECT_EQ(HubReads::Get().friendApplyIds->size(), 2u) << "the hub's friend dot";

    Receive(m);
    EXPECT_EQ(f.friends.size(), 8u) << "ids already held are not added again";
    EXPECT_EQ(f.roles.size(), 10u);
    // An id that is not held must not stop the removal of the one that is: 8 - 1 = 7, which also
    // brings the page count back to one.
    Receive(Delta(3, "friends", {"f3", "nobody"}));
    EXPECT_EQ(f.friends.size(), 7u);
    ASSERT_TRUE(f.GetRoleById("f3")) << "a removed friend keeps its record";
    EXPECT_EQ(f.GetRoleById("f3")->name, "F3");
    Receive(Delta(2, "friends", {"f3"}));
    EXPECT_EQ(f.friends.size(), 7u) << "another operate changes no list";
    EXPECT_EQ(f.friendPage, 1);
    EXPECT_EQ(f.zengsongTime, 4);
    EXPECT_EQ(f.qiecuoTime, 6);
}

TEST_F(FriendModelTest, CityNeedsMoreThanTwoCharacters) {
    struct Case {
        const char* city;
        const char* shown;
    };
    // All rounds update the same role, so the order matters. The two short texts come first, while
    // no region has been accepted yet, and the valid one comes last because the check after the
    // loop needs it as the value to keep.
    for (const Case& c : {Case{"", "地区未设置"}, Case{"ab", "地区未设置"}, Case{"北京市", "北京市"}}) {
        nlohmann::json r = Role("c", "C");
        r["city"] = c.city;
        Receive(AddFriends({r}));
        EXPECT_EQ(friends().GetRoleById("c")->city, c.shown) << c.city;
    }
    nlohmann::json r = Role("c", "C");
    r["city"] = "ab";
    Receive(AddFriends({r}));
    EXPECT_EQ(friends().GetRoleById("c")->city, "北京市") << "a short region keeps the last one";
}

TEST_F(FriendModelTest, PagesOfSeven) {
    // An empty list still has one page. 150 / 7 is a little over 21, so 22 pages.
    for (auto [ids, pages] : std::vector<std::pair<size_t, int>>{{0, 1}, {7, 1}, {8, 2}, {150, 22}})
        EXPECT_EQ(FriendModel::Pages(ids), pages) << ids;
}

TEST_F(FriendModelTest, ABadRoleIsSkippedAndTheRestApplies) {
    nlohmann::json bad = Role("b", "Bad");
    // Text where a number belongs makes the record unreadable. The id list is applied all the
    // same, so "b" stays a friend without a record and GetRoleById gives null for it.
    bad["level"] = "x";
    Receive(AddFriends({Role("g", "Good"), bad}));
    EXPECT_TRUE(friends().GetRoleById("g"));
    EXPECT_FALSE(friends().GetRoleById("b"));
    EXPECT_EQ(friends().friends, (Ids{"g", "b"}));
    bool logged = false;
    for (const auto& e : log.Errors()) logged = logged || e.find("pd 1026") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FriendModelTest, GiftsAndRecommendations) {
    Receive(AddFriends({Role("f1", "A"), Role("f2", "B")}));
    FriendModel& f = friends();
    f.zengsongs = {"f1"};
    EXPECT_TRUE(f.CanZengSong());
    f.zengsongs = {"f1", "f2"};
    EXPECT_FALSE(f.CanZengSong()) << "every friend got stamina";
    // The list is emptied so that the counter alone can cause the refusal.
    f.zengsongs = {};
    f.zengsongTime = 20;
    EXPECT_FALSE(f.CanZengSong()) << "20 gifts given";

    Receive(nlohmann::json{{"pd", FriendModel::kPdTuiJian}, {"tuijians", {"t1", "t2"}}, {"roleList", {Role("t1", "T1"), Role("t2", "T2")}}});
    EXPECT_EQ(f.tuijians.size(), 2u);
    // A recommendation message replaces the former one instead of adding to it, so empty arrays
    // clear both the ids and their records.
    Receive(nlohmann::json{{"pd", FriendModel::kPdTuiJian}, {"tuijians", nlohmann::json::array()}, {"roleList", nlohmann::json::array()}});
    EXPECT_TRUE(f.tuijians.empty());
    EXPECT_TRUE(f.tuijianRoles.empty());
}

TEST_F(FriendModelTest, SortIsOnlineThenRebirthsThenNameAndARecordlessIdLast) {
    Receive(AddFriends({Role("1", "Cat"), Role("2", "Bob", true), Role("3", "Ann"), Role("4", "Dan", false, 2),
                        Role("5", "Eve", true, 1)}));
    // Put at the front so that the sort itself has to move it to the end.
    friends().friends.insert(friends().friends.begin(), "ghost");
    FriendOrder::SortFriends();
    // 5 and 2 are online, and 5 leads with one rebirth against none. Offline, 4 has two rebirths;
    // 3 and 1 tie on none, so Ann comes before Cat.
    EXPECT_EQ(friends().friends, (Ids{"5", "2", "4", "3", "1", "ghost"}));
}

TEST_F(FriendModelTest, OtherRoleInfoSkipsABadHero) {
    // The nested braces give an array of one hero object. Its templateId is text, which drops that
    // hero while the name and poses still apply.
    Receive(nlohmann::json{{"pd", OtherRoleInfo::kPd}, {"roleName", "Amy"}, {"level", 3}, {"poses", {1, 2}},
                           {"heroMapList", {{{"templateId", "x"}}}}});
    const OtherRoleInfo& o = *game().dataPool->otherRoleInfo;
    EXPECT_EQ(o.roleName, "Amy");
    EXPECT_EQ(o.poses, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(o.heros.empty());
}

} // namespace
