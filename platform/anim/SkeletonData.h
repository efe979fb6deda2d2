#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/Math.h"

namespace plat {

// Skeleton data in our own JSON (a ".skel.json" resource, read by both skeletal players):
//
//   { "name": "sample",                 // the data's (and its armature's) own name
//     "size": [200, 300],               // optional: the box a backend shows, width and height
//     "materials": 1,                   // optional: how many materials it draws with (>= 1)
//     "bones": [                        // parents before their children; the first has none
//       { "name": "root" },
//       { "name": "body", "parent": "root", "x": 0, "y": 50,
//         "rotation": 0, "scaleX": 1, "scaleY": 1 } ],   // local setup pose, degrees
//     "animations": [
//       { "name": "Idle", "duration": 1.0, "playTimes": 0,   // playTimes: the armature's own
//         "events": [ { "name": "hit", "time": 0.2,           //   count (0 endless, default 1)
//                       "int": 0, "float": 0, "string": "" } ] } ] }
//
// Positions and the size are multiplied by the load scale. Anything malformed (wrong types,
// a parent that is not listed before, duplicate names, negative durations, events outside the
// animation) fails the whole load with one logged error naming the source.
struct BoneData {
    std::string name;
    int parent = -1; // index into bones, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct EventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    int playTimes = 1;
    std::vector<EventData> events; // by time
};

class SkeletonData {
public:
    std::string name;
    Vec2 size{};
    int materialCount = 1;
    float scale = 1;
    // Where it was read from (the reader's source, a resource path when loaded from one).
    std::string source;
    std::vector<BoneData> bones;
    std::vector<AnimationData> animations;

    const AnimationData* FindAnimation(std::string_view animName) const;
    int FindBone(std::string_view boneName) const; // -1 when absent

    // Reads the format above; nullptr (and one logged error naming `source`) when malformed.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& doc, float scale = 1,
                                                  std::string_view source = "skeleton");
    static std::shared_ptr<SkeletonData> Parse(std::string_view text, float scale = 1,
                                               std::string_view source = "skeleton");
};

} // namespace plat
