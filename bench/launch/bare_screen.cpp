// The least that any program of this kind has to do before its first poll.

#include <SDL.h>

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0 || !SDL_SetVideoMode(320, 240, 8, SDL_FULLSCREEN)) return 1;
    SDL_PumpEvents();
}
