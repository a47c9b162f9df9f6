#pragma once
// SDL2 and SDL2_ttf, opened at run time: the window and the text on screen need them, a
// headless run without pictures never does. Linked at start, they would bring some sixty
// libraries (display servers, sound servers, font shaping) into every process, each resolved
// by the dynamic loader before main. Their headers give the types and constants; the
// functions the game calls are found here, once, the first time they are asked for.
//
// Call openSdl (or openTtf) where SDL first starts and say why when it cannot; code that runs
// only after that calls sdl() (or ttf()).

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace engine::render {

// Every SDL function the game calls, without its SDL_ prefix.
#define RAMPAGE_SDL_FUNCTIONS(F) \
  F(ConvertSurfaceFormat)        \
  F(CreateWindow)                \
  F(Delay)                       \
  F(DestroyWindow)               \
  F(FreeSurface)                 \
  F(GL_CreateContext)            \
  F(GL_DeleteContext)            \
  F(GL_GetDrawableSize)          \
  F(GL_SetAttribute)             \
  F(GL_SetSwapInterval)          \
  F(GL_SwapWindow)               \
  F(GameControllerClose)         \
  F(GameControllerGetAxis)       \
  F(GameControllerGetJoystick)   \
  F(GameControllerName)          \
  F(GameControllerOpen)          \
  F(GetCurrentVideoDriver)       \
  F(GetError)                    \
  F(GetNumVideoDisplays)         \
  F(GetPerformanceCounter)       \
  F(GetPerformanceFrequency)     \
  F(GetWindowFlags)              \
  F(GetWindowSize)               \
  F(InitSubSystem)               \
  F(JoystickInstanceID)          \
  F(LockSurface)                 \
  F(PollEvent)                   \
  F(QuitSubSystem)               \
  F(SetHint)                     \
  F(SetWindowFullscreen)         \
  F(SetWindowMinimumSize)        \
  F(UnlockSurface)

// Every SDL2_ttf function the game calls, without its TTF_ prefix.
#define RAMPAGE_TTF_FUNCTIONS(F) \
  F(CloseFont)                   \
  F(FontHeight)                  \
  F(FontLineSkip)                \
  F(Init)                        \
  F(OpenFont)                    \
  F(Quit)                        \
  F(RenderUTF8_Blended)          \
  F(SizeUTF8)

#define RAMPAGE_SDL_MEMBER(name) decltype(&SDL_##name) name = nullptr;
#define RAMPAGE_TTF_MEMBER(name) decltype(&TTF_##name) name = nullptr;

/// SDL2's functions: `sdl().CreateWindow(...)` calls SDL_CreateWindow.
struct SdlFunctions {
  RAMPAGE_SDL_FUNCTIONS(RAMPAGE_SDL_MEMBER)
};
/// SDL2_ttf's functions: `ttf().OpenFont(...)` calls TTF_OpenFont.
struct TtfFunctions {
  RAMPAGE_TTF_FUNCTIONS(RAMPAGE_TTF_MEMBER)
};

#undef RAMPAGE_SDL_MEMBER
#undef RAMPAGE_TTF_MEMBER

/// Opens SDL2 the first time; false when it cannot be used, with `why` set ("the window
/// library cannot be used (libSDL2-2.0.so.0: cannot open shared object file: ...)").
bool openSdl(std::string& why);
/// Opens SDL2_ttf (and SDL2, which it runs on) the first time; false as openSdl.
bool openTtf(std::string& why);

/// The functions, once openSdl or openTtf has said yes.
const SdlFunctions& sdl();
const TtfFunctions& ttf();

}  // namespace engine::render
