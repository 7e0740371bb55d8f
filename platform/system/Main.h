#pragma once
// Included by the file that defines main(): on Android SDL's activity loads the game as a shared library
// and calls SDL_main, which this header makes of main; on desktop main stays main.
#include <SDL2/SDL_main.h>
