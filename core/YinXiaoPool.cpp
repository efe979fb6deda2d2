/*
 * Plays sound effects on a caller-owned list of audio sources and manages that list's volume and
 * clips. Play drops dead references, then picks a source and hands it to Restart, which moves it
 * to the back, so list order is start order. The other source operations go through Each, which
 * skips dead references without removing them. The class keeps no state, so callers pass the same
 * list to each call.
 */
#include "core/YinXiaoPool.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace {
plat::AudioSource* Restart(YinXiaoPool::Sources& sources, size_t index, const YinXiaoPool::Clip& clip) {
    // The reference is copied out first because erase shifts the later entries into this slot.
    plat::Ref<plat::AudioSource> ref = sources[index];
    sources.erase(sources.begin() + long(index));
    sources.push_back(ref);
    // No null check here: Play has already erased dead references, and AddSource appends only a
    // live source.
    plat::AudioSource* s = ref.Get();
    s->SetClip(clip);
    s->Play(); // from the start, cutting off what it played
    return s;
}

plat::AudioSource* AddSource(YinXiaoPool::Sources& sources, float volume, plat::GameObject* parent, const char* owner) {
    // The first entry is the template for copies, so an empty list cannot grow.
    if (sources.empty()) {
        plat::Log::Error(std::string(owner) + ": no effect channel to copy");
        return nullptr;
    }
    plat::GameObject* first = sources.front()->gameObject();
    plat::Runtime* rt = first->runtime() ? first->runtime() : plat::Runtime::Current();
    if (!rt) return nullptr;
    plat::GameObject* copy = rt->Instantiate(*first, parent);
    auto* s = copy->GetComponent<plat::AudioSource>();
    if (!s) {
        rt->Destroy(copy);
        return nullptr;
    }
    s->SetVolume(volume);
    s->Stop();
    sources.emplace_back(s);
    // The count is taken after the append, so the first copy made from a single source ends in 2.
    copy->SetName("yinxiaoAudioSource" + std::to_string(sources.size()));
    return s;
}

template <class F>
void Each(YinXiaoPool::Sources& sources, F&& f) {
    for (auto& r : sources)
        if (plat::AudioSource* s = r.Get()) f(*s);
}
} // namespace

plat::AudioSource* YinXiaoPool::Play(Sources& sources, int maxCount, float volume, plat::GameObject* parent,
                                     const Clip& clip, const char* owner) {
    if (!clip) return nullptr;
    std::erase_if(sources, [](const plat::Ref<plat::AudioSource>& r) { return !r.Get(); });
    // The scan runs from the front, so among several quiet sources the one started longest ago is
    // reused.
    for (size_t i = 0; i < sources.size(); ++i)
        if (!sources[i]->isPlaying()) return Restart(sources, i, clip);
    if (int(sources.size()) < maxCount && AddSource(sources, volume, parent, owner))
        return Restart(sources, sources.size() - 1, clip);
    // Reached at the bound or when copying failed. With maxCount 3 and three busy sources, entry 0
    // is cut off and becomes entry 2.
    return sources.empty() ? nullptr : Restart(sources, 0, clip);
}

void YinXiaoPool::SetVolume(Sources& sources, float volume) {
    Each(sources, [volume](plat::AudioSource& s) { s.SetVolume(volume); });
}

void YinXiaoPool::StopClip(Sources& sources, const Clip& clip) {
    Each(sources, [&](plat::AudioSource& s) {
        // Clips match by pointer, not by name; a null clip stops nothing, yet the volumes are
        // still reset.
        if (clip && s.clipShared() == clip) s.Stop();
        s.SetVolume(1);
    });
}

void YinXiaoPool::RemoveClips(Sources& sources, const ClipList& list) {
    Each(sources, [&](plat::AudioSource& s) {
        if (auto c = s.clipShared(); c && std::find(list.begin(), list.end(), c) != list.end()) s.SetClip(nullptr);
    });
}

void YinXiaoPool::StopAll(Sources& sources) {
    Each(sources, [](plat::AudioSource& s) { s.Stop(); });
}

// The result points into the list, so it is valid only while the list is left unchanged.
const YinXiaoPool::Clip* YinXiaoPool::Named(const ClipList& list, const std::string& name) {
    for (const auto& c : list)
        if (c && c->name == name) return &c;
    return nullptr;
}

std::vector<std::string> YinXiaoPool::ListLines(const std::string& text) {
    std::vector<std::string> lines;
    // With "h\r\na\r\n\r\nb" the result is "a" and "b": the heading and the blank line are
    // dropped. Text without "\r\n" gives an empty result.
    size_t from = text.find("\r\n"); // the first line is a heading
    while (from != std::string::npos) {
        from += 2;
        const size_t at = text.find("\r\n", from);
        std::string line = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        std::erase(line, '\r');
        if (!line.empty()) lines.push_back(std::move(line));
        from = at;
    }
    return lines;
}

void YinXiaoPool::LogMissing(const std::string& name) { plat::Log::Error("音源:" + name + " 不存在"); }
