#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "ClientProcess.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/runtime/Runtime.h"

// Window events reach the runtime's input in its 720 x 1280 screen space (origin at the lower
// left), whatever size the window has.
TEST(WindowInputTest, PointerAndKeysReachTheRuntime) {
    VirtualDisplay display;
    if (display.display().empty()) GTEST_SKIP() << "no virtual display: " << display.why();
    setenv("DISPLAY", display.display().c_str(), 1);
    plat::Runtime rt;
    plat::SdlWindow window(rt);
    plat::SdlWindowOptions o;
    // Wider than the scene: it is drawn at half size, centred, with bars 180 points wide each side.
    o.width = 720;
    o.height = 640;
    ASSERT_TRUE(window.Open(o));
    ASSERT_TRUE(window.PumpEvents());

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 180 + 90;
    e.button.y = 40;
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_s;
    SDL_PushEvent(&k);
    k.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&k);
    ASSERT_TRUE(window.PumpEvents());
    EXPECT_TRUE(rt.input().pointerDown());
    EXPECT_FLOAT_EQ(rt.input().pointerPosition().x, 180);
    EXPECT_FLOAT_EQ(rt.input().pointerPosition().y, 1280 - 80);
    EXPECT_TRUE(rt.input().KeyPressed("s"));
    EXPECT_TRUE(rt.input().backPressed());

    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    EXPECT_FALSE(window.PumpEvents());
}
