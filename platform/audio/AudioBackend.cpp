/*
 * Holds the process-wide backend pointer, which Current reads on every call, so an installed
 * backend must be uninstalled before it is destroyed.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/NullAudioBackend.h"

namespace plat {
namespace {
AudioBackend* gInstalled = nullptr;
}

AudioBackend& AudioBackend::Current() {
    static NullAudioBackend fallback;
    return gInstalled ? *gInstalled : fallback;
}

void AudioBackend::Install(AudioBackend* backend) { gInstalled = backend; }

} // namespace plat
