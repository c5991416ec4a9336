#pragma once
// Sound: clips (from WAV/OGG files or synthesized samples), sources with volume, pitch, loop and
// mute, a music source and an effects source. The SDL_mixer backend plays them; the headless backend
// records every request so tests can read what would be heard.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
