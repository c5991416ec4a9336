// The save writer of scripts/killtest. It starts the game's save manager on DIR (which reads the
// save file there, as the game does at start-up), prints "start N" with the file's high score, then
// saves the record again and again with the high score raised by one each time, printing "saved N"
// after every save that returned. Killed at any moment, the file must hold the record of the last
// printed save or the one after it.
//   starvolley_save_writer DIR
//   starvolley_save_writer --check DIR   prints the high score of the file there (exit 1: unreadable)
//   starvolley_save_writer --holds DIR LINE [--same-counts]   whether the file there holds every level
//       (at its score or better) of the record in LINE, a game's `dump save` line, and with
//       --same-counts the same power-up counts; exit 1 naming what is missing
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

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

/// What the file in `dir` lacks of `dumped` ("" when nothing).
std::string Missing(const sv::PlayerSaveData& file, const sv::PlayerSaveData& dumped, bool sameCounts) {
    for (const sv::EpisodeSaveData& episode : dumped.episodesData) {
        const auto kept = file.GetEpisode(episode.epi);
        for (const sv::LevelSaveData& level : episode.lvlComplete) {
            const auto entry = kept ? kept->GetLevel(level.lvlNum) : std::nullopt;
            if (!entry || entry->score < level.score)
                return "level " + std::to_string(level.lvlNum) + " of episode " +
                       std::to_string(static_cast<int>(episode.epi));
        }
    }
    if (sameCounts)
        for (const sv::PowerUpStateData& entry : dumped.powerUpsRemaining)
            if (file.PowerUpCount(entry.type) != entry.count)
                return "power-up " + std::to_string(static_cast<int>(entry.type)) + ": " +
                       std::to_string(file.PowerUpCount(entry.type)) + " instead of " +
                       std::to_string(entry.count);
    return {};
}

int main(int argc, char** argv) {
    eng::logcapture::SetEcho(false, false);
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--holds") {
        const bool sameCounts = argc == 5 && std::string(argv[4]) == "--same-counts";
        auto text = eng::files::ReadText(eng::files::Join(argv[2], "save_data.json"));
        try {
            if (!text) throw std::runtime_error("no save file");
            const sv::PlayerSaveData file = sv::PlayerSaveData::FromJsonText(*text);
            const auto line = nlohmann::json::parse(std::string(argv[3]));
            const std::string missing =
                Missing(file, sv::PlayerSaveData::FromJsonText(line.at("save").dump()), sameCounts);
            if (missing.empty()) return 0;
            std::printf("the file lacks %s\n", missing.c_str());
        } catch (const std::exception& e) {
            std::printf("unreadable: %s\n", e.what());
        }
        return 1;
    }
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
