/*
 * Checks sound playback by comparing the requests that reach the audio system, then checks the
 * sound table and the synthesized clips on their own. The fixture builds a one-object scene, swaps
 * in short music clips, and lets each test call the manager, step frames and read back the
 * recorded requests. Warnings are checked through captured log text. Preferences, the resource
 * root, the log and the random stream are reached through static calls rather than through the
 * fixture, so each test sets or clears the ones it depends on before acting.
 */
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "audio/SoundConfigSO.h"
#include "audio/SoundSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Preferences.h"
#include "engine/services/Resources.h"

namespace {

using sv::MusicType;
using sv::SoundManager;
using sv::SoundType;
using Kind = eng::AudioRequest::Kind;
// One step of simulated time; the frame counts in the tests below are turned into seconds with it,
// so 6 frames make 0.1 s.
constexpr float kFrame = 1.0f / 60.0f;

// Wraps a generated 660 Hz tone as a ready clip asset, so a test can name a clip and choose its
// length without any file.
sv::ClipAsset Clip(const char* name, float seconds = 0.2f) {
    return sv::ClipAsset(eng::AudioClip::FromSamples(name, eng::synth::Tone(660, seconds, 0.001f, 0)));
}

// The order of the constructor matters: the resource root, preferences and seed are set before the
// scene is built, and the manager pointer is fetched only once the scene has created the
// component.
struct SoundFixture : ::testing::Test {
    SoundFixture() {
        eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
        eng::Preferences::Instance().CloseFile();
        // A switch left off by an earlier test, such as SFX_PREF at 0, would otherwise silence the
        // next one.
        eng::PlayerPrefs::DeleteAll();
        eng::Random::InitState(7);
        // The world takes ownership of the system; the fixture keeps only a borrowed pointer,
        // valid as long as the world is.
        audio = world.AddSystem(std::make_unique<eng::AudioSystem>(true));
        world.RegisterScene("MainMenu", [](eng::World& w) {
            w.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
        });
        world.BuildNow("MainMenu");
        manager = SoundManager::Instance();
        // Small clips instead of the shipped loops, which take a while to synthesize in a debug build.
        manager->musicConfig.musicList = {{"Menu", MusicType::MAIN_MENU, {Clip("menu", 8)}},
                                          {"Play", MusicType::GAMEPLAY, {Clip("play", 8)}}};
        // Drops whatever the setup logged, so that a later match can only come from the test's own
        // calls.
        eng::logcapture::Clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    // Filters the whole request history by kind and keeps its order. Nothing is cleared between
    // calls, so counts in a test add up from its start.
    std::vector<std::string> Clips(Kind kind) const {
        std::vector<std::string> out;
        for (const auto& r : audio->requests())
            if (r.kind == kind) out.push_back(r.clip);
        return out;
    }
    eng::World world;
    eng::AudioSystem* audio;
    SoundManager* manager;
};

TEST_F(SoundFixture, EffectsAreRecordedInOrderWithSlightPitchVariation) {
    manager->PlaySfx(SoundType::BLOCK_DESTROY);
    manager->PlaySfx(SoundType::STAR_FREE);
    manager->PlaySfx(SoundType::NINGUNO);
    const auto& r = audio->requests();
    // Three calls but two requests: NINGUNO stands for no effect and leaves no trace.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].clip, "synth/block_destroy");
    EXPECT_EQ(r[1].clip, "synth/star_free");
    for (const auto& req : r) {
        EXPECT_EQ(req.kind, Kind::PlayOneShot);
        EXPECT_EQ(req.source, "Sfx");
        // The small margin absorbs float rounding at the very edge of the variation range.
        EXPECT_NEAR(req.pitch, 1.0f, manager->sfxPitchVariation + 1e-6f);
        // A pitch of exactly 1 would mean that no variation was applied at all.
        EXPECT_NE(req.pitch, 1.0f);
    }
    EXPECT_NE(r[0].pitch, r[1].pitch);
}

TEST_F(SoundFixture, RepeatOfOneEffectWithinTheWindowIsDropped) {
    manager->logEnable = true;
    for (int i = 0; i < 10; ++i) manager->PlaySfx(SoundType::BLOCK_HIT);
    manager->PlaySfx(SoundType::BLOCK_DESTROY);  // another type in the same frame plays
    // Ten hits in one frame give one request, and the single destroy gives the other: the window
    // is kept per type.
    EXPECT_EQ(Clips(Kind::PlayOneShot).size(), 2u);
    EXPECT_TRUE(eng::logcapture::Contains(
        "Sfx se anula porque ya se esta ejecutando el mismo tipo dentro del delay [BLOCK_HIT]",
        eng::LogLevel::Warning));

    Frames(4);  // 0.067 s
    manager->PlaySfx(SoundType::BLOCK_HIT);
    // Still two: after 4 frames, 0.067 s, the window of the first hit is open and the repeat is
    // dropped.
    EXPECT_EQ(Clips(Kind::PlayOneShot).size(), 2u);
    Frames(3);  // 0.117 s after the first: the dropped request did not stretch the window
    manager->PlaySfx(SoundType::BLOCK_HIT);
    EXPECT_EQ(Clips(Kind::PlayOneShot).size(), 3u);
    // The list holds the types whose window is still open. The destroy and the first hit have
    // expired by now, so only the hit just played is left, and it is there once.
    EXPECT_EQ(manager->sfxPlayingList, std::vector<SoundType>{SoundType::BLOCK_HIT});
}

TEST_F(SoundFixture, WindowRunsInGameTime) {
    world.clock().timeScale = 0.5f;
    manager->PlaySfx(SoundType::PRESS_BUTTON);
    Frames(9);  // 0.15 s of real time is only 0.075 s of game time
    manager->PlaySfx(SoundType::PRESS_BUTTON);
    EXPECT_EQ(Clips(Kind::PlayOneShot).size(), 1u);
    // Makes 14 frames in all: 0.233 s of real time, but 0.117 s at half speed, which is enough for
    // the window to close.
    Frames(5);
    manager->PlaySfx(SoundType::PRESS_BUTTON);
    EXPECT_EQ(Clips(Kind::PlayOneShot).size(), 2u);
}

TEST_F(SoundFixture, EntryWithThreeClipsPicksAmongThem) {
    std::set<std::string> heard;
    // Eight frames, 0.133 s, separate the calls, so none is dropped as a repeat. With 30 even
    // picks among three clips, missing one of them has a chance of about 1 in 60,000.
    for (int i = 0; i < 30; ++i) {
        manager->PlaySfx(SoundType::BLOCK_HIT);
        Frames(8);
    }
    for (const auto& c : Clips(Kind::PlayOneShot)) heard.insert(c);
    EXPECT_EQ(heard, (std::set<std::string>{"synth/block_hit_1", "synth/block_hit_2", "synth/block_hit_3"}));
}

// Effects play as often as the frames and the player's switches let them: their clip and pitch
// draws must leave the game's draws (rows, obstacles, rewards) as they are.
TEST_F(SoundFixture, EffectsDrawNothingFromTheGameStream) {
    const uint64_t draws = eng::Random::DrawCount();
    for (SoundType t : {SoundType::BLOCK_HIT, SoundType::BLOCK_DESTROY, SoundType::PRESS_BUTTON})
        manager->PlaySfx(t);
    // Proves that all three effects really played; if they had been dropped, the unchanged draw
    // count below would show nothing.
    ASSERT_EQ(Clips(Kind::PlayOneShot).size(), 3u);
    EXPECT_EQ(eng::Random::DrawCount(), draws);
}

TEST_F(SoundFixture, EffectsSwitchOffPlaysNothing) {
    // The preference is written directly, without telling the manager, so this also checks that
    // the switch is read when an effect is requested.
    eng::PlayerPrefs::SetFloat(SoundManager::SFX_PREF, 0);
    manager->PlaySfx(SoundType::BLOCK_HIT);
    manager->PlaySfx(SoundType::PRESS_BUTTON);
    EXPECT_TRUE(audio->requests().empty());
    // A muted request must not open a window, or the press below, in the same frame, would be
    // dropped as a repeat.
    EXPECT_TRUE(manager->sfxPlayingList.empty());
    eng::PlayerPrefs::SetFloat(SoundManager::SFX_PREF, 1);
    manager->PlaySfx(SoundType::PRESS_BUTTON);
    EXPECT_EQ(Clips(Kind::PlayOneShot), std::vector<std::string>{"synth/press_button"});
}

TEST_F(SoundFixture, MusicSwitchOffLoadsTheTrackSilentlyAndTheSwitchStartsAndStopsIt) {
    eng::PlayerPrefs::SetFloat(SoundManager::MUSIC_PREF, 0);
    manager->PlayMusic(MusicType::GAMEPLAY);
    EXPECT_TRUE(audio->requests().empty());
    ASSERT_TRUE(manager->music->clip);
    EXPECT_EQ(manager->music->clip->name, "play");
    // The clip is already the new track, but currentMusic changes only when a track starts, so it
    // keeps its former value here.
    EXPECT_EQ(manager->currentMusic, MusicType::MAIN_MENU);

    eng::PlayerPrefs::SetFloat(SoundManager::MUSIC_PREF, 1);
    manager->PlayStopCurrentMusic(true);
    EXPECT_TRUE(manager->music->isPlaying());
    EXPECT_EQ(manager->currentMusic, MusicType::GAMEPLAY) << "the waiting track has started";
    manager->PlayMusic(MusicType::GAMEPLAY);  // already playing: not restarted
    manager->PlayStopCurrentMusic(false);
    EXPECT_FALSE(manager->music->isPlaying());

    const auto& r = audio->requests();
    // Only the start and the stop are recorded. The silent load and the repeated PlayMusic for the
    // running track add no request.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, Kind::Play);
    EXPECT_EQ(r[0].clip, "play");
    EXPECT_TRUE(r[0].loop && r[0].music);
    EXPECT_EQ(r[1].kind, Kind::Stop);
}

TEST_F(SoundFixture, MenuMusicIsNotRestartedAfterComingBackFromPlay) {
    // This scene creates a SoundManager too, so changing scenes brings in a second one while the
    // first must stay the instance and keep its music running.
    world.RegisterScene(
        "Gameplay", [](eng::World& w) { w.CreateGameObject("SoundManager")->AddComponent<SoundManager>(); });
    manager->PlayMusic(MusicType::MAIN_MENU);
    world.LoadScene("Gameplay");
    Frames(2);
    world.LoadScene("MainMenu");
    Frames(2);
    ASSERT_EQ(SoundManager::Instance(), manager) << "the first sound manager lives on";
    SoundManager::Instance()->PlayMusic(MusicType::MAIN_MENU);
    // Two PlayMusic calls for the same track, one before and one after the scene changes, leave a
    // single Play request.
    EXPECT_EQ(Clips(Kind::Play), std::vector<std::string>{"menu"});
    EXPECT_TRUE(manager->music->isPlaying());
}

TEST_F(SoundFixture, MissingEntriesAndFilesWarnAndPlayNothing) {
    manager->musicConfig.musicList.clear();
    manager->PlayMusic(MusicType::GAMEPLAY);
    EXPECT_TRUE(eng::logcapture::Contains("Music no encontrado de tipo [GAMEPLAY]", eng::LogLevel::Warning));

    // The entries exist but their clips cannot be had: one names a missing file, the other a
    // recipe the synthesizer does not know. Each has its own warning.
    manager->sfxConfig.sfxList = {{"Hit", SoundType::OBSTACLE_HIT, {sv::ClipAsset("audio/no_such_sound")}},
                                  {"Bomb", SoundType::ROCKET_BOMB, {sv::ClipAsset("synth/no_such_recipe")}}};
    manager->PlaySfx(SoundType::OBSTACLE_HIT);
    manager->PlaySfx(SoundType::ROCKET_BOMB);
    EXPECT_TRUE(
        eng::logcapture::Contains("audio clip not found: audio/no_such_sound", eng::LogLevel::Warning));
    EXPECT_TRUE(
        eng::logcapture::Contains("unknown synthesized sound: synth/no_such_recipe", eng::LogLevel::Warning));
    manager->logEnable = true;
    // The list was replaced above and now has no STAR_FREE entry, so the lookup by type fails
    // before any clip is involved.
    manager->PlaySfx(SoundType::STAR_FREE);
    EXPECT_TRUE(eng::logcapture::Contains("Sfx no encontrado de tipo [STAR_FREE]", eng::LogLevel::Warning));
    EXPECT_TRUE(audio->requests().empty());
}

TEST(SoundConfig, BrokenEntriesAreLeftOutWithAWarning) {
    eng::logcapture::Clear();
    auto j = nlohmann::json::parse(R"({
        "sfxConfig": {"sfxList": [
            {"name": "ok", "tipo": "BLOCK_HIT", "audios": ["synth/block_hit_1"]},
            {"name": "by number", "tipo": 2, "audios": ["synth/block_destroy"]},
            {"name": "unknown type", "tipo": "LASER", "audios": ["synth/x"]},
            {"name": "out of range", "tipo": 42, "audios": ["synth/x"]},
            {"name": "empty", "tipo": "STAR_FREE", "audios": []},
            {"name": "not a list", "tipo": "STAR_FREE", "audios": "synth/star_free"}
        ]},
        "musicConfig": {"musicList": {"tipo": "MAIN_MENU"}},
        "sfxVolume": 3
    })");
    auto config = j.get<sv::SoundConfigSO>();
    // Of six entries the first two survive. A type may be given by name or by number, and number 2
    // is BLOCK_DESTROY.
    ASSERT_EQ(config.sfxConfig.sfxList.size(), 2u);
    EXPECT_EQ(config.sfxConfig.sfxList[1].tipo, SoundType::BLOCK_DESTROY);
    EXPECT_TRUE(config.musicConfig.musicList.empty());
    // A volume of 3 is brought down to the upper limit of 1 rather than rejected.
    EXPECT_FLOAT_EQ(config.sfxVolume, 1.0f);
    // The index is the position in the source list, counted from 0, not among the kept entries;
    // that lets a maintainer find the entry in the file.
    EXPECT_TRUE(eng::logcapture::Contains("sfxList[4] (empty) has no audios", eng::LogLevel::Warning));
    int leftOut = 0;
    for (const auto& e : eng::logcapture::Entries())
        if (e.text.find("left out") != std::string::npos) ++leftOut;
    // The unknown name, the number 42, the empty list and the plain string make four. The
    // musicList warning is worded differently and does not count.
    EXPECT_EQ(leftOut, 4);
    EXPECT_TRUE(eng::logcapture::Contains("musicList is not a list", eng::LogLevel::Warning));
}

TEST(SoundConfig, UnreadableFileGivesAWarningAndNoSound) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side from sharing, and deleting, the
    // same folder.
    fs::path dir = fs::temp_directory_path() / ("sv_sounds_" + std::to_string(::getpid()));
    fs::create_directories(dir / "config");
    // The text breaks off after the colon, so it cannot parse. The temporary stream closes at the
    // end of the statement, so the file is fully written before the load.
    std::ofstream(dir / "config" / "sounds.json") << "{ \"sfxConfig\": ";
    eng::Resources::SetRoot(dir.string());
    eng::logcapture::Clear();
    auto config = sv::SoundConfigSO::Load();
    EXPECT_TRUE(config.sfxConfig.sfxList.empty());
    EXPECT_TRUE(eng::logcapture::Contains("config/sounds is not a JSON object", eng::LogLevel::Warning));
    fs::remove_all(dir);
    // With the folder gone, the same call takes the other path: a missing file has a different
    // warning from a malformed one.
    sv::SoundConfigSO::Load();
    EXPECT_TRUE(eng::logcapture::Contains("resource not found: config/sounds", eng::LogLevel::Warning));
}

// The shipped table: every effect the game asks for and every track has a clip of the right kind.
TEST(SoundConfig, ShippedTableCoversEveryTypeWithShortEffectsAndCalmLoops) {
    eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
    eng::logcapture::Clear();
    auto config = sv::SoundConfigSO::Load();
    // Starts at 1, so value 0 needs no entry; a type added to the enum without a table entry fails
    // here.
    for (int i = 1; i < sv::kSoundTypeCount; ++i) {
        auto type = static_cast<SoundType>(i);
        auto entry = std::find_if(config.sfxConfig.sfxList.begin(), config.sfxConfig.sfxList.end(),
                                  [&](const sv::SfxDat& d) { return d.tipo == type; });
        ASSERT_NE(entry, config.sfxConfig.sfxList.end()) << sv::ToString(type);
        for (const auto& asset : entry->audios) {
            auto clip = asset.Get();
            ASSERT_TRUE(clip) << asset.name();
            EXPECT_GT(clip->length(), 0.03f) << asset.name();
            EXPECT_LE(clip->length(), 0.5f) << asset.name();
        }
    }
    for (MusicType type : {MusicType::MAIN_MENU, MusicType::GAMEPLAY}) {
        auto clip = config.musicConfig.GetClipMusic(type);
        ASSERT_TRUE(clip) << sv::ToString(type);
        EXPECT_GE(clip->length(), 8.0f);
        EXPECT_LE(clip->length(), 16.0f);
        // The loop has no seam: from its last sample to its first is no bigger a step than any inside it.
        const auto& s = clip->samples;
        float largestStep = 0;
        // Finds the largest jump between neighbouring samples. For samples 0, 0.3, 0.1 it is 0.3,
        // and the wrap from 0.1 back to 0 passes.
        for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.back() - s.front()), largestStep) << sv::ToString(type);
    }
    // Loading the table and making its clips must log nothing at any level, so even a harmless
    // entry left out would fail.
    EXPECT_TRUE(eng::logcapture::Entries().empty());
}

TEST(SoundSynth, RecipesAreDeterministicAndNeverClip) {
    for (const std::string& recipe : sv::SoundSynth::Recipes()) {
        if (recipe.starts_with("music_")) continue;  // covered above; slow to make twice in debug
        auto a = sv::SoundSynth::Make(recipe);
        auto b = sv::SoundSynth::Make(recipe);
        ASSERT_TRUE(a && b) << recipe;
        EXPECT_EQ(a->name, "synth/" + recipe);
        // Samples are compared exactly, without a tolerance, so a recipe that draws on shared
        // random state or the time would fail.
        EXPECT_EQ(a->samples, b->samples) << recipe;
        float peak = 0;
        for (float v : a->samples) peak = std::max(peak, std::fabs(v));
        // The lower bound catches a recipe that comes out nearly silent; the upper one keeps
        // headroom below full scale at 1.
        EXPECT_GT(peak, 0.2f) << recipe;
        EXPECT_LE(peak, 0.8f) << recipe;
    }
}

}  // namespace
