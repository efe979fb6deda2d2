/*
 * Plays clips through SDL_mixer by pairing voice ids with mixer channels. Open has to succeed
 * first; until then Play returns 0. Play takes the decoded chunk from a cache, starts it on a free
 * channel and stores the pairing in channelVoice and voiceChannel, through which Change and Stop
 * find the channel again. A voice that ends by itself keeps its entries until it is stopped or its
 * channel is reused.
 */
#include "platform/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Log.h"

namespace plat {

struct SdlAudioBackend::Impl {
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks; // by clip path
    std::vector<int> channelVoice;            // the voice each channel plays, 0: none
    std::map<int, int> voiceChannel;
    int nextVoice = 1;

    // Channels are halted before their chunks are freed, since a playing channel still reads from
    // its chunk. The early return lets the destructor call this even when Open failed or never
    // ran.
    void Close() {
        if (!open) return;
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }
    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        auto it = chunks.find(clip.path);
        if (it != chunks.end()) return it->second;
        // Clips made by Silent have no bytes and so get no voice. Failures are not cached: a clip
        // that cannot be decoded is tried and logged again on each play.
        if (clip.bytes.empty()) return nullptr;
        SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes.data(), int(clip.bytes.size()));
        // The 1 makes SDL_mixer free rw itself, also when loading fails.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            Log::Error("audio clip " + clip.path + " cannot be decoded: " + Mix_GetError());
            return nullptr;
        }
        chunks[clip.path] = chunk;
        return chunk;
    }
    // Scales [0, 1] to SDL_mixer's 0 to 128 with rounding: 0.7 gives 89.6 + 0.5, cut to 90.
    static int VolumeOf(const VoiceSettings& s) { return s.mute ? 0 : int(s.volume * MIX_MAX_VOLUME + 0.5f); }
};

namespace {

// The sound libraries below SDL print their own lines to the error stream while they look for a
// device (one per driver and card tried); the caller logs the outcome once instead.
class QuietErrors {
public:
    QuietErrors() {
        // Flushed before the switch so that text already buffered still reaches the real error
        // stream; the destructor flushes again so that text written meanwhile does not.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietErrors() {
        std::fflush(stderr);
        // If the original stream could not be duplicated, it was never redirected, so there is
        // nothing to restore.
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved_ = -1;
};

} // namespace

SdlAudioBackend::SdlAudioBackend() : impl_(std::make_unique<Impl>()) {}

SdlAudioBackend::~SdlAudioBackend() { impl_->Close(); }

bool SdlAudioBackend::Open(int frequency, int channels) {
    if (impl_->open) return true;
    bool opened = false;
    std::string why;
    {
        // The inner scope ends the redirection before the outcome is logged below.
        QuietErrors quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else {
            Mix_Init(MIX_INIT_OGG);
            opened = Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
            if (!opened) {
                // The message is copied before the subsystem shuts down, as later SDL calls may
                // replace it.
                why = Mix_GetError();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!opened) {
        Log::Info("audio: no audio device (" + why + "), running silent");
        return false;
    }
    // Sized by the number of channels the mixer really allocated. The 2 passed to Mix_OpenAudio is
    // stereo output and has nothing to do with this count.
    impl_->channelVoice.assign(size_t(Mix_AllocateChannels(channels)), 0);
    impl_->open = true;
    return true;
}

bool SdlAudioBackend::IsOpen() const { return impl_->open; }

int SdlAudioBackend::Play(const AudioClip& clip, const VoiceSettings& settings, const std::string& /*source*/) {
    if (!impl_->open) return 0;
    Mix_Chunk* chunk = impl_->ChunkOf(clip);
    if (!chunk) return 0;
    // Channel -1 asks for the first free one, and the call returns -1 when all are busy, so the
    // new sound is dropped rather than cutting off another. A loop count of -1 repeats without
    // end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
    if (channel < 0 || size_t(channel) >= impl_->channelVoice.size()) return 0;
    Mix_Volume(channel, Impl::VolumeOf(settings));
    // The channel may have been another voice's, which has ended by itself.
    if (int old = impl_->channelVoice[size_t(channel)]) impl_->voiceChannel.erase(old);
    // Ids are not reused, so a source that stops its ended voice late finds no entry and cannot
    // halt the channel's new sound.
    const int voice = impl_->nextVoice++;
    impl_->channelVoice[size_t(channel)] = voice;
    impl_->voiceChannel[voice] = channel;
    return voice;
}

void SdlAudioBackend::Change(int voice, const VoiceSettings& settings) {
    auto it = impl_->voiceChannel.find(voice);
    if (it != impl_->voiceChannel.end()) Mix_Volume(it->second, Impl::VolumeOf(settings));
}

void SdlAudioBackend::Stop(int voice) {
    auto it = impl_->voiceChannel.find(voice);
    if (it == impl_->voiceChannel.end()) return;
    Mix_HaltChannel(it->second);
    impl_->channelVoice[size_t(it->second)] = 0;
    impl_->voiceChannel.erase(it);
}

} // namespace plat
