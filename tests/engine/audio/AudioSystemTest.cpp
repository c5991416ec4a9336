/*
 * Exercises sound playback from an audio source through the audio system of its world, read back
 * from the request record, the play state and the captured log. Most cases run headless, where
 * sounds age only as world frames are run, so no waiting is needed. Two derived fixtures pick an
 * SDL audio driver through the environment before the base fixture builds a windowed system: one
 * driver cannot open, the other feeds the mixer without hardware. The log capture and the
 * environment are shared by the whole process, so fixtures clear the first and unset the second.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Resources.h"

namespace {

using Kind = eng::AudioRequest::Kind;
constexpr float kFrame = 1.0f / 60.0f;

// Synthesizes a 440 Hz tone of the given length, so the tests need no sound asset. The name is
// what the request record later shows as the clip.
eng::AudioClipRef Beep(const char* name, float seconds) {
    return eng::AudioClip::FromSamples(name, eng::synth::Tone(440, seconds, 0.001f, 0));
}

// Counts matching warnings since the capture was last cleared. Contains only tells whether a line
// exists; the count also proves that a repeated failure warned just once.
size_t CountWarnings(std::string_view text) {
    size_t n = 0;
    for (const auto& e : eng::logcapture::Entries())
        if (e.level == eng::LogLevel::Warning && e.text.find(text) != std::string::npos) ++n;
    return n;
}

struct AudioFixture : ::testing::Test {
    explicit AudioFixture(bool headless = true) {
        // The world owns the system and both sources; the members hold plain pointers that are
        // good only while those objects live.
        audio = world.AddSystem(std::make_unique<eng::AudioSystem>(headless));
        music = world.CreateGameObject("Music")->AddComponent<eng::AudioSource>();
        music->isMusic = true;
        sfx = world.CreateGameObject("Sfx")->AddComponent<eng::AudioSource>();
        eng::logcapture::Clear();
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed time. Run(0.1f) should be 6 frames, but
        // six additions of 1/60 may land just under 0.1 and would otherwise run a seventh.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Frame(kFrame);
    }
    eng::World world;
    eng::AudioSystem* audio;
    eng::AudioSource* music;
    eng::AudioSource* sfx;
};

TEST_F(AudioFixture, HeadlessRecordsEveryRequestInOrder) {
    music->clip = Beep("theme", 1.0f);
    music->loop = true;
    music->volume = 0.5f;
    sfx->pitch = 1.25f;
    music->Play();
    // Lets the clock move between the first two requests, so that their recorded times differ.
    Run(0.1f);
    sfx->PlayOneShot(Beep("ding", 0.2f), 0.5f);
    music->Stop();

    EXPECT_EQ(eng::AudioSystem::Get(), audio);
    EXPECT_FALSE(audio->hasDevice());
    const auto& r = audio->requests();
    // Stops the test here on a wrong count, because the lines below index three entries.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, Kind::Play);
    EXPECT_EQ(r[0].source, "Music");
    EXPECT_EQ(r[0].clip, "theme");
    EXPECT_TRUE(r[0].loop);
    EXPECT_TRUE(r[0].music);
    EXPECT_FLOAT_EQ(r[0].volume, 0.5f);
    EXPECT_EQ(r[1].kind, Kind::PlayOneShot);
    EXPECT_EQ(r[1].clip, "ding");
    EXPECT_FALSE(r[1].music);
    EXPECT_FLOAT_EQ(r[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(r[1].pitch, 1.25f);
    EXPECT_GT(r[1].time, r[0].time);
    EXPECT_EQ(r[2].kind, Kind::Stop);
    EXPECT_EQ(r[2].source, "Music");
}

// The game keeps no record (a long session would only fill it), and its sounds still play.
TEST_F(AudioFixture, WithoutTheRecordSoundsStillPlay) {
    music->clip = Beep("theme", 1.0f);
    music->Play();
    // Called after a request was recorded: turning the record off also drops what it already
    // holds.
    audio->KeepRequests(false);
    EXPECT_TRUE(audio->requests().empty());
    sfx->PlayOneShot(Beep("ding", 0.5f));
    music->Stop();
    EXPECT_TRUE(audio->requests().empty());
    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioFixture, HeadlessPlaybackLastsTheClipLengthOverPitchAndLoopsUntilStopped) {
    sfx->pitch = 2.0f;
    sfx->PlayOneShot(Beep("half", 0.5f));  // 0.25 s at double speed
    music->clip = Beep("theme", 0.2f);
    music->loop = true;
    music->Play();
    // At 0.2 s the 0.25 s effect is still sounding; the next 0.1 s takes it past its end.
    Run(0.2f);
    EXPECT_TRUE(sfx->isPlaying());
    Run(0.1f);
    EXPECT_FALSE(sfx->isPlaying());
    // By now 2.3 s have passed, more than eleven lengths of the 0.2 s clip.
    Run(2.0f);
    EXPECT_TRUE(music->isPlaying()) << "a looping clip plays until stopped";
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioFixture, OneMusicStreamAtATime) {
    auto* other = world.CreateGameObject("Music2")->AddComponent<eng::AudioSource>();
    other->isMusic = true;
    music->clip = Beep("a", 5.0f);
    other->clip = Beep("b", 5.0f);
    music->Play();
    // Both clips last 5 s and no frame runs in between, so only this second Play can have silenced
    // the first source.
    other->Play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    // Effects mix: two one-shots on one source both sound.
    sfx->PlayOneShot(Beep("x", 1.0f));
    sfx->PlayOneShot(Beep("y", 1.0f));
    sfx->Stop();
    EXPECT_FALSE(sfx->isPlaying()) << "Stop ends one-shots too";
}

TEST_F(AudioFixture, DisabledOrDestroyedSourceFallsSilentWithoutARequest) {
    music->clip = Beep("theme", 5.0f);
    music->Play();
    music->gameObject()->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(audio->requests().size(), 1u) << "silencing is not a request";

    music->Play();
    EXPECT_TRUE(
        eng::logcapture::Contains("cannot play the disabled audio source Music", eng::LogLevel::Warning));
    EXPECT_EQ(audio->requests().size(), 1u);

    sfx->PlayOneShot(Beep("x", 5.0f));
    eng::Destroy(sfx->gameObject());
    // The source goes with its object, so sfx must not be read again; the test just runs the
    // frames that follow the destruction.
    world.Frame(kFrame);
    world.Frame(kFrame);  // the system lets the dead source's sound go
}

TEST_F(AudioFixture, MissingClipsWarnAndPlayNothing) {
    eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
    EXPECT_EQ(eng::AudioClip::Load("audio/no_such_sound"), nullptr);
    EXPECT_TRUE(
        eng::logcapture::Contains("audio clip not found: audio/no_such_sound", eng::LogLevel::Warning));
    sfx->PlayOneShot(nullptr);
    music->Play();  // no clip set
    EXPECT_TRUE(audio->requests().empty());
    // The two come from the null one-shot and from Play without a clip. The load warning reads
    // "audio clip not found: ..." and does not contain "audio:", so it is not counted.
    EXPECT_EQ(CountWarnings("audio:"), 2u);
}

// Uses no fixture, since that would add an audio system to the world.
TEST(AudioSystem, WithoutAudioSystemSourcesStaySilent) {
    eng::World world;
    auto* source = world.CreateGameObject("Lonely")->AddComponent<eng::AudioSource>();
    source->clip = Beep("x", 0.1f);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

// A windowed system without a usable device: one warning, then it records like a headless one.
struct NoDeviceFixture : AudioFixture {
    // The comma expression sets the variable while the base's argument is evaluated, so it is in
    // place before the base constructor builds the system. The false asks for a windowed system.
    NoDeviceFixture() : AudioFixture((setenv("SDL_AUDIODRIVER", "starvolley_no_such_driver", 1), false)) {}
    ~NoDeviceFixture() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(NoDeviceFixture, FallsBackToRecordingWithOneWarning) {
    sfx->PlayOneShot(Beep("a", 0.3f));
    sfx->PlayOneShot(Beep("b", 0.3f));
    EXPECT_FALSE(audio->hasDevice());
    // Two sounds, one warning: the failure is not reported for each request. The fixture cleared
    // the log after building the system, so this warning came later, once the system was in use.
    EXPECT_EQ(CountWarnings("audio: no sound device"), 1u);
    EXPECT_EQ(audio->requests().size(), 2u);
    EXPECT_TRUE(sfx->isPlaying());
    Run(0.4f);
    EXPECT_FALSE(sfx->isPlaying());
}

// SDL's dummy driver drives the real mixer path without sound hardware.
struct MixerFixture : AudioFixture {
    MixerFixture() : AudioFixture((setenv("SDL_AUDIODRIVER", "dummy", 1), false)) {}
    ~MixerFixture() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(MixerFixture, PlaysSynthesizedAndFileClipsThroughTheMixer) {
    music->clip = Beep("theme", 1.0f);
    music->loop = true;
    music->Play();
    ASSERT_TRUE(audio->hasDevice());
    EXPECT_TRUE(music->isPlaying());
    music->mute = true;
    // Gives the system a frame to see the mute flag, which must silence the source without ending
    // its sound.
    world.Frame(kFrame);
    EXPECT_TRUE(music->isPlaying()) << "a muted source keeps playing";

    // A real WAV file, decoded by the mixer, and a broken one that only warns.
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("sv_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir / "audio");
    {
        // 0.2 s of silence, 8-bit mono at 8 kHz.
        std::ofstream wav(dir / "audio" / "click.wav", std::ios::binary);
        const uint32_t n = 1600;
        auto u32 = [&](uint32_t v) { wav.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { wav.write(reinterpret_cast<const char*>(&v), 2); };
        // A 44-byte PCM header: the RIFF size is 36 + 1600 = 1636, then a 16-byte format chunk
        // with format 1, one channel, 8000 samples and 8000 bytes a second, 1 byte a frame and 8
        // bits, then the data size.
        wav.write("RIFF", 4), u32(36 + n), wav.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(8000),
            u32(8000), u16(1), u16(8), wav.write("data", 4), u32(n);
        // 8-bit WAV samples are unsigned, so silence is the midpoint 128, not 0.
        for (uint32_t i = 0; i < n; ++i) wav.put(static_cast<char>(128));
        // This temporary stream closes with the statement and wav closes with the block, so both
        // files are complete before they are loaded.
        std::ofstream(dir / "audio" / "broken.ogg") << "not an ogg file";
    }
    eng::Resources::SetRoot(dir.string());
    auto click = eng::AudioClip::Load("audio/click");
    auto broken = eng::AudioClip::Load("audio/broken");
    // Loading yields a clip even for the broken file; its bad contents show only as the warning
    // about playing it.
    ASSERT_TRUE(click && broken);
    sfx->pitch = 1.3f;
    sfx->PlayOneShot(click);
    EXPECT_TRUE(sfx->isPlaying());
    sfx->PlayOneShot(broken);
    sfx->PlayOneShot(broken);
    EXPECT_EQ(CountWarnings("audio: cannot play clip audio/broken"), 1u);
    // The looping music, the click and the two tries at the broken clip.
    EXPECT_EQ(audio->requests().size(), 4u) << "what the mixer cannot play is still recorded";

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    fs::remove_all(dir);
}

TEST(AudioSystemMixer, ClipsOutliveOrPredeceaseTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::AudioClipRef survivor = Beep("survivor", 0.5f);
    {
        eng::World world;
        world.AddSystem(std::make_unique<eng::AudioSystem>(false));
        auto* sfx = world.CreateGameObject("Sfx")->AddComponent<eng::AudioSource>();
        sfx->PlayOneShot(survivor);
        sfx->PlayOneShot(Beep("shortLived", 0.5f));  // freed while it may still be playing
        world.Frame(kFrame);
    }
    // The device has closed; the survivor can still be played by a new one.
    eng::World world;
    auto* audio = world.AddSystem(std::make_unique<eng::AudioSystem>(false));
    auto* sfx = world.CreateGameObject("Sfx")->AddComponent<eng::AudioSource>();
    // This clip was already played through the first system, so nothing kept for that closed
    // device may be needed to play it here.
    sfx->PlayOneShot(survivor);
    EXPECT_TRUE(audio->hasDevice());
    EXPECT_TRUE(sfx->isPlaying());
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
