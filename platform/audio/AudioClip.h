#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// A sound as loaded: its name (the last part of its path, which the game matches effects by),
// the path it was loaded from, its length in seconds and its encoded bytes (WAV or Ogg Vorbis),
// which only a real backend decodes.
class AudioClip {
public:
    std::string name;
    std::string path;
    float length = 0;
    std::string bytes;

    // A clip of known length without sound (tests, the headless run).
    static std::shared_ptr<AudioClip> Silent(std::string path, float length);
    // Reads the length from a WAV or Ogg Vorbis header; a clip whose length cannot be read is
    // logged and has length 0. The clip is registered in NamedAssets<AudioClip> under its path.
    static std::shared_ptr<AudioClip> FromBytes(std::string path, std::string bytes);
    // Length in seconds of encoded sound, or a negative value when unreadable.
    static double ReadLength(std::string_view bytes);
};

} // namespace plat
