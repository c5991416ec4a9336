// The save writer of scripts/killtest. It starts the game's save manager on DIR (which reads the
// save file there, as the game does at start-up), prints "start N" with the file's high score, then
// saves the record again and again with the high score raised by one each time, printing "saved N"
// after every save that returned. Killed at any moment, the file must hold the record of the last
// printed save or the one after it.
//   starvolley_save_writer DIR
//   starvolley_save_writer --check DIR   prints the high score of the file there (exit 1: unreadable)
#include <cstdio>
#include <string>

#include "data/LoadSaveManager.h"
#include "data/PlayerSaveData.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"

namespace {

/// A record the size of a player's who has played much of the game, so a save takes a while.
sv::PlayerSaveData BigRecord(int highScore) {
    sv::PlayerSaveData data;
    data.highScoreEndless = highScore;
    for (int e = 1; e <= 48; ++e) {
        sv::EpisodeSaveData episode{static_cast<sv::TypeConstelation>(e), {}};
        for (int l = 1; l <= 12; ++l) episode.lvlComplete.push_back({l, 100 * l + e, 1 + l % 3, l % 4});
        data.episodesData.push_back(episode);
    }
    data.powerUpsRemaining = {{sv::PowerUpType::SuperBall, 3}, {sv::PowerUpType::AddBalls, 2}};
    data.episodesCompleted = 7;
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    eng::logcapture::SetEcho(false, false);
    if (argc == 3 && std::string(argv[1]) == "--check") {
        auto text = eng::files::ReadText(eng::files::Join(argv[2], "save_data.json"));
        if (!text) {
            std::printf("none\n");
            return 0;
        }
        try {
            std::printf("%d\n", sv::PlayerSaveData::FromJsonText(*text).highScoreEndless);
            return 0;
        } catch (const std::exception& e) {
            std::printf("unreadable: %s\n", e.what());
            return 1;
        }
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR | --check DIR\n", argv[0]);
        return 2;
    }
    eng::Application::SetPersistentDataPath(argv[1]);
    eng::World world;
    auto* save = world.CreateGameObject("LoadSaveManager")->AddComponent<sv::LoadSaveManager>();
    world.Frame(1.0f / 60.0f);
    int score = save->CurrentPlayerData().highScoreEndless;
    std::printf("start %d\n", score);
    std::fflush(stdout);
    for (;;) {
        save->SetCurrentPlayerData(BigRecord(++score));
        if (!save->SavePlayerData()) return 1;
        std::printf("saved %d\n", score);
        std::fflush(stdout);
    }
}
