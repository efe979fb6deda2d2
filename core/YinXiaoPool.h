#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Object.h"

namespace plat {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace plat

// The effect sources of a sound manager (the main game's and the mini-game's): ordered so that
// the source started longest ago comes first, grown by copying the first one up to a bound, and
// never waiting: a new effect takes a quiet source, a new one, or cuts off the oldest.
class YinXiaoPool {
public:
    using Clip = std::shared_ptr<const plat::AudioClip>;
    using ClipList = std::vector<Clip>;
    using Sources = std::vector<plat::Ref<plat::AudioSource>>;

    // Plays `clip` on a source of `sources` (nullptr without a clip or a source). A new source is
    // a copy of the first one's object under `parent`, at `volume`, named
    // "yinxiaoAudioSource" + the new count.
    static plat::AudioSource* Play(Sources& sources, int maxCount, float volume, plat::GameObject* parent,
                                   const Clip& clip, const char* owner);
    static void SetVolume(Sources& sources, float volume);
    // Stops the sources playing `clip` and puts every source back at full volume.
    static void StopClip(Sources& sources, const Clip& clip);
    static void RemoveClips(Sources& sources, const ClipList& list);
    static void StopAll(Sources& sources);
    // The clip of that name in `list`, or nullptr.
    static const Clip* Named(const ClipList& list, const std::string& name);
    // The lines of an effect-list text after its heading line, carriage returns removed.
    static std::vector<std::string> ListLines(const std::string& text);
    // "音源:" + name + " 不存在", to the error log.
    static void LogMissing(const std::string& name);
};
