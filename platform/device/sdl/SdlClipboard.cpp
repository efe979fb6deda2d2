/*
 * Copies text to the base's record first, then to the desktop through SDL, logging SDL's error on
 * failure.
 */
#include "platform/device/sdl/SdlClipboard.h"

#include <SDL.h>

#include <string>

#include "platform/runtime/Log.h"

namespace plat {

void SdlClipboard::Copy(std::string_view text) {
    Clipboard::Copy(text);
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Error(std::string("Clipboard: ") + SDL_GetError());
}

} // namespace plat
