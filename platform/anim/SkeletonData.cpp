/*
 * Turns skeleton JSON into a SkeletonData and checks it on the way, all or nothing. Parse handles
 * the syntax and passes the document to FromJson, which fills a new object with the help of a
 * Reader. The Reader's methods return false at a problem and leave its text in error; FromJson
 * then logs that text and drops the half-filled object.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"

namespace plat {

// The pointer goes into the animations vector, so it holds only while this object lives and the
// vector is unchanged.
const AnimationData* SkeletonData::FindAnimation(std::string_view animName) const {
    for (auto& a : animations)
        if (a.name == animName) return &a;
    return nullptr;
}

int SkeletonData::FindBone(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return int(i);
    return -1;
}

namespace {

using nlohmann::json;

struct Reader {
    std::string_view source;
    std::string error;

    // Returns false so that a check can end in "return Fail(...)". A message already set is kept.
    bool Fail(std::string what) {
        if (error.empty()) error = std::move(what);
        return false;
    }
    // An optional number member; present but not a finite number is an error.
    bool Number(const json& o, const char* key, float& out, const std::string& where) {
        // A missing member leaves out as it was, so the defaults of the data structs stand, such
        // as 1 for scaleX.
        const json* v = GetMember(o, key);
        if (!v) return true;
        float f = 0;
        if (!AsFloat(*v, f) || !std::isfinite(f)) return Fail(where + ": \"" + key + "\" is not a number");
        out = f;
        return true;
    }
    // "required" concerns a missing member only; a member of the wrong type fails either way.
    bool Text(const json& o, const char* key, std::string& out, const std::string& where, bool required) {
        const json* v = GetMember(o, key);
        if (!v) return required ? Fail(where + ": no \"" + key + "\"") : true;
        if (!AsString(*v, out)) return Fail(where + ": \"" + key + "\" is not a text");
        return true;
    }
    bool Integer(const json& o, const char* key, int& out, const std::string& where) {
        const json* v = GetMember(o, key);
        if (!v) return true;
        if (!AsInt32(*v, out)) return Fail(where + ": \"" + key + "\" is not an integer");
        return true;
    }

    bool Bones(const json& doc, SkeletonData& d) {
        const json* bones = GetMember(doc, "bones");
        if (!bones) return true;
        if (!bones->is_array()) return Fail("\"bones\" is not a list");
        for (size_t i = 0; i < bones->size(); ++i) {
            const json& b = (*bones)[i];
            const std::string where = "bone " + std::to_string(i);
            if (!b.is_object()) return Fail(where + " is not an object");
            BoneData bd;
            std::string parent;
            if (!Text(b, "name", bd.name, where, true) || !Text(b, "parent", parent, where, false) ||
                !Number(b, "x", bd.x, where) || !Number(b, "y", bd.y, where) ||
                !Number(b, "rotation", bd.rotation, where) || !Number(b, "scaleX", bd.scaleX, where) ||
                !Number(b, "scaleY", bd.scaleY, where))
                return false;
            if (d.FindBone(bd.name) >= 0) return Fail("bone \"" + bd.name + "\" is listed twice");
            if (!parent.empty()) {
                // d holds just the bones read so far, so a parent's index is below its child's,
                // and neither a cycle nor a bone that is its own parent can get through. An empty
                // or missing parent keeps -1, and more than one root is accepted.
                bd.parent = d.FindBone(parent);
                if (bd.parent < 0) return Fail("bone \"" + bd.name + "\": parent \"" + parent + "\" is not listed before it");
            }
            // Only the offsets are lengths: at scale 0.5 an x of 10 becomes 5, while rotation,
            // scaleX and scaleY stay as read.
            bd.x *= d.scale;
            bd.y *= d.scale;
            d.bones.push_back(std::move(bd));
        }
        return true;
    }

    bool Animations(const json& doc, SkeletonData& d) {
        const json* anims = GetMember(doc, "animations");
        if (!anims) return true;
        if (!anims->is_array()) return Fail("\"animations\" is not a list");
        for (size_t i = 0; i < anims->size(); ++i) {
            const json& a = (*anims)[i];
            std::string where = "animation " + std::to_string(i);
            if (!a.is_object()) return Fail(where + " is not an object");
            AnimationData ad;
            // The name is read first so that later messages can give it instead of the index.
            if (!Text(a, "name", ad.name, where, true)) return false;
            where = "animation \"" + ad.name + "\"";
            if (!Number(a, "duration", ad.duration, where) || !Integer(a, "playTimes", ad.playTimes, where))
                return false;
            if (ad.duration < 0) return Fail(where + ": negative duration");
            if (ad.playTimes < 0) return Fail(where + ": negative playTimes");
            if (d.FindAnimation(ad.name)) return Fail(where + " is listed twice");
            if (const json* evs = GetMember(a, "events")) {
                if (!evs->is_array()) return Fail(where + ": \"events\" is not a list");
                for (const json& e : *evs) {
                    if (!e.is_object()) return Fail(where + ": an event is not an object");
                    EventData ed;
                    if (!Text(e, "name", ed.name, where + " event", true) ||
                        !Number(e, "time", ed.time, where + " event \"" + ed.name + "\"") ||
                        !Integer(e, "int", ed.intValue, where + " event \"" + ed.name + "\"") ||
                        !Number(e, "float", ed.floatValue, where + " event \"" + ed.name + "\"") ||
                        !Text(e, "string", ed.stringValue, where + " event \"" + ed.name + "\"", false))
                        return false;
                    // Both ends count as inside: with duration 1, times 0 and 1 pass and 1.5
                    // fails. The duration must therefore be read before the events; when it is
                    // missing it is 0, and only events at 0 fit.
                    if (ed.time < 0 || ed.time > ad.duration)
                        return Fail(where + ": event \"" + ed.name + "\" lies outside the animation");
                    ad.events.push_back(std::move(ed));
                }
                // The file may list events in any order. A stable sort keeps those with equal
                // times as listed.
                std::stable_sort(ad.events.begin(), ad.events.end(),
                                 [](const EventData& x, const EventData& y) { return x.time < y.time; });
            }
            d.animations.push_back(std::move(ad));
        }
        return true;
    }
};

} // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const json& doc, float scale, std::string_view source) {
    Reader r{source, {}};
    auto d = std::make_shared<SkeletonData>();
    d->scale = scale;
    d->source = std::string(source);
    // From here each step runs only while ok holds, so members are not looked up in a document
    // that is not an object.
    bool ok = doc.is_object() || r.Fail("the document is not an object");
    if (ok) ok = r.Text(doc, "name", d->name, "skeleton", true);
    if (ok) {
        if (const json* size = GetMember(doc, "size")) {
            float w = 0, h = 0;
            // The length is tested before the elements are read, because indexing a const json
            // array past its end is undefined.
            if (!size->is_array() || size->size() != 2 || !AsFloat((*size)[0], w) || !AsFloat((*size)[1], h))
                ok = r.Fail("\"size\" is not [width, height]");
            // A size of [200, 300] at scale 0.5 becomes 100 by 150. This also runs after a bad
            // size, but the object is then dropped below.
            d->size = Vec2(w * scale, h * scale);
        }
    }
    if (ok) ok = r.Integer(doc, "materials", d->materialCount, "skeleton");
    // A missing count keeps the default of 1, so only a written 0 or negative number fails here.
    if (ok && d->materialCount < 1) ok = r.Fail("\"materials\" is below 1");
    if (ok) ok = r.Bones(doc, *d) && r.Animations(doc, *d);
    if (!ok) {
        Log::Error("skeleton data " + std::string(source) + ": " + r.error);
        return nullptr;
    }
    return d;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, float scale, std::string_view source) {
    JsonError err;
    auto doc = JsonParse(text, &err);
    // Syntax errors end here; FromJson logs its own, so neither case is reported twice.
    if (!doc) {
        Log::Error("skeleton data " + std::string(source) + ": " + err.Text());
        return nullptr;
    }
    return FromJson(*doc, scale, source);
}

} // namespace plat
