/*
 * Runs the course of a level, from choosing it to handing over to the next one. The OnNewLevel
 * event picks a level, sorts its blocks into rows and, after an intro or a short delay, starts the
 * board; each destroyed block then lowers a counter, and zero begins the wind-up. That wind-up is
 * a chain of callbacks: balls called home, animation, board cleared, then either the next Endless
 * stage or the Normal level complete screen. The flags isGameStarting and isGameOver close
 * shooting between these steps, and isLevelCompleting lets the final step run once per win.
 * Endless levels are taken out of a shuffled pool, while Normal plays the level selected in the
 * settings.
 */
#include "gameplay/GameManager.h"

#include <algorithm>
#include <cstdlib>

#include "core/Events.h"
#include "core/LoadSceneManager.h"
#include "core/RunStats.h"
#include "data/GameSettingManager.h"
#include "data/LevelFileLoader.h"
#include "data/LoadSaveManager.h"
#include "data/RemoteSettingManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/time/Time.h"
#include "gameplay/Block.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameOverCollider.h"
#include "gameplay/StarGridController.h"
#include "launcher/BallLauncher.h"
#include "obstacles/ObstaclesSpawner.h"
#include "powerups/PowerUpClaimHandler.h"
#include "powerups/PowerUpManager.h"
#include "ui/UIManager.h"

namespace sv {
namespace {
constexpr float kStartDelay = 0.5f;  // seconds before play starts when the constellation is not drawn first

// The sort must be stable: it keeps the shuffled order inside each difficulty, so the first level
// found of a difficulty is still a random one.
void GroupByDifficulty(std::vector<StateLevel>& levels) {
    std::stable_sort(levels.begin(), levels.end(), [](const StateLevel& a, const StateLevel& b) {
        return static_cast<int>(a.typeDifficulty) < static_cast<int>(b.typeDifficulty);
    });
}

// Each position swaps with one drawn from itself onward, so positions already passed stay settled.
// This relies on Range leaving out its upper bound, since levels[count] does not exist.
void Shuffle(std::vector<StateLevel>& levels) {
    const int count = static_cast<int>(levels.size());
    for (int i = 0; i < count; ++i) std::swap(levels[i], levels[eng::Random::Range(i, count)]);
}

// A level without blocks would start with blockLeft at 0, where RemoveBlockLeft returns at once,
// so it could never be won.
std::vector<StateLevel> PlayableEndlessLevels() {
    std::vector<StateLevel> levels = LevelFileLoader::LoadEndlesLevels();
    std::erase_if(levels, [](const StateLevel& l) { return l.blockData.empty(); });
    return levels;
}
}  // namespace

// LoadConstelation has to be registered before Start invokes OnNewLevel, because that event is
// what loads the first level.
void GameManager::OnEnable() {
    LoadAllConstelationData();
    Events::OnNewLevel.Add(this, &GameManager::LoadConstelation);
    SubscribeLevelEnd();
}

void GameManager::OnDisable() {
    Events::OnNewLevel.Remove(this, &GameManager::LoadConstelation);
    UnsubscribeLevelEnd();
}

void GameManager::Start() {
    if (const RemoteSettingManager* remote = RemoteSettingManager::Instance()) {
        levelPoint = remote->Gameplay_level_point_start();
        continueLimit = remote->Gameplay_continue_limit();
    }
    // Plays the skipped stages' progress without their levels, after levelPoint has its starting
    // value because each step may add to it. With startStage 3 it advances twice and sets
    // indexLevelRun to 2, which the first Endless draw raises to 3.
    for (int stage = 1; stage < startStage; ++stage) AdvanceEndlessStage();
    indexLevelRun = std::max(0, startStage - 1);
    Events::OnNewLevel.Invoke();
    if (gameOverTrigger)
        gameOverTrigger->OnTriggerBlock.Add(this, &GameManager::GameOverTrigger_OnTriggerBlock);
    // Can be set after the load was requested because StartGame, which clears it, runs later, from
    // the delay or from the grid's callback.
    isGameStarting = true;
}

// The flag and the run's record are filled in before OnGameOver goes out, so its handlers find
// them ready; ReturnGame, for one, refuses a continue while isGameOver is false.
void GameManager::GameOverTrigger_OnTriggerBlock(Block* block) {
    blockGameover = block;
    isGameOver = true;
    if (block) {
        RunStats& run = RunStats::Current();
        // The stage is the number of levels drawn so far: after three draws it is 3, with the name
        // of the third.
        run.lostTo = RunStats::LostTo{static_cast<int>(run.drawn.size()),
                                      run.drawn.empty() ? std::string() : run.drawn.back(),
                                      CellTypeName(block->BlockType()), block->HealthPoints()};
    }
    Events::OnGameOver.Invoke();
}

void GameManager::Update() {
    // Development keys, only in a --debug run.
    if (!eng::Application::isDebug()) return;
    // Replaces the pool only; the level on the board is left as it is.
    if (eng::Input::GetKeyDown(eng::KeyCode::Space)) LoadAllConstelationData();
    if (eng::Input::GetKeyDown(eng::KeyCode::A) && constelation) constelation->PushDownCells(1);
}

// Drops whatever the pool still held, unlike RefillDifficulty, which adds to it.
void GameManager::LoadAllConstelationData() {
    collectionLevesPool = PlayableEndlessLevels();
    ShuffleLevelsList();
}

// Shuffling comes first: done after the grouping, it would mix the difficulties again.
void GameManager::ShuffleLevelsList() {
    Shuffle(collectionLevesPool);
    GroupByDifficulty(collectionLevesPool);
}

// Reads the levels again and adds back those of one difficulty. GetNextLevel calls it only when
// the pool holds none of them, so no level ends up in the pool twice. The other difficulties keep
// their remaining levels and order.
void GameManager::RefillDifficulty(int difficulty) {
    std::vector<StateLevel> levels = PlayableEndlessLevels();
    std::erase_if(levels, [difficulty](const StateLevel& l) {
        return static_cast<int>(l.typeDifficulty) != difficulty;
    });
    Shuffle(levels);
    collectionLevesPool.insert(collectionLevesPool.end(), levels.begin(), levels.end());
    GroupByDifficulty(collectionLevesPool);
}

// Returns -1 for an empty pool. On equal distance the lower difficulty wins: with 1 wanted and a
// pool of 0 and 2, 0 is taken first and 2, just as far away, does not replace it.
int GameManager::NearestDifficultyInPool(int wanted) const {
    int best = -1;
    for (const StateLevel& level : collectionLevesPool) {
        const int d = static_cast<int>(level.typeDifficulty);
        const int distance = std::abs(d - wanted), bestDistance = std::abs(best - wanted);
        if (best < 0 || distance < bestDistance || (distance == bestDistance && d < best)) best = d;
    }
    return best;
}

// Takes the level out of the pool, so it does not come back until its difficulty or the whole pool
// is refilled. Returns nothing when no playable level can be found, and the caller then leaves for
// the main menu.
std::optional<StateLevel> GameManager::GetNextLevel() {
    if (collectionLevesPool.empty()) {
        indexLevelRun = 0;
        LoadAllConstelationData();
    }
    auto ofDifficulty = [this](int difficulty) {
        return std::find_if(
            collectionLevesPool.begin(), collectionLevesPool.end(),
            [difficulty](const StateLevel& l) { return static_cast<int>(l.typeDifficulty) == difficulty; });
    };
    // Every level of this difficulty has been played: they go back into the pool and the stage count
    // runs on. A file without any level of this difficulty plays the nearest one the pool holds.
    auto found = ofDifficulty(currentDifficulty);
    if (found == collectionLevesPool.end()) {
        RefillDifficulty(currentDifficulty);
        // The refill inserts into the vector and sorts it, which makes the old iterator invalid,
        // so the search is repeated.
        found = ofDifficulty(currentDifficulty);
    }
    // With a pool that is still empty the nearest difficulty is -1, which matches no level, and
    // found stays at the end for the check below.
    if (found == collectionLevesPool.end()) found = ofDifficulty(NearestDifficultyInPool(currentDifficulty));
    if (found == collectionLevesPool.end()) {
        eng::LogError("statesLevels no tiene ningún nivel jugable: se vuelve al menú principal");
        return std::nullopt;
    }
    // Moved out before the erase, which destroys or overwrites the element that found points to.
    StateLevel level = std::move(*found);
    collectionLevesPool.erase(found);
    ++indexLevelRun;
    return level;
}

// A test constellation goes first, then the Endless pool, then the level selected in Normal mode.
// Without a settings manager the game counts as Endless.
std::optional<StateLevel> GameManager::ChooseLevel() {
    if (testConstelation != TypeConstelation::NINGUNO) {
        // The constellation's level of the current difficulty when the pool has one.
        const int wanted = testDifficulty >= 0 ? testDifficulty : currentDifficulty;
        auto it = std::find_if(
            collectionLevesPool.begin(), collectionLevesPool.end(), [this, wanted](const StateLevel& l) {
                return l.typeConstelation == testConstelation && static_cast<int>(l.typeDifficulty) == wanted;
            });
        // Falls back to the constellation at another difficulty; as the pool is grouped in
        // ascending order, this finds its lowest one.
        if (it == collectionLevesPool.end())
            it = std::find_if(collectionLevesPool.begin(), collectionLevesPool.end(),
                              [this](const StateLevel& l) { return l.typeConstelation == testConstelation; });
        if (it != collectionLevesPool.end()) {
            ++indexLevelRun;
            // A copy is returned and the pool keeps its level, so the same test constellation can
            // be played again and again.
            return *it;
        }
        eng::LogWarning(eng::Format("testConstelation {0} no está en statesLevels",
                                    TypeConstelationName(testConstelation)));
    }
    GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings || settings->CurrentMode() == GameMode::Endless) return GetNextLevel();

    // However the level was chosen (level list, next, retry, command line), this play is measured
    // against its saved result.
    if (const LoadSaveManager* saves = LoadSaveManager::Instance())
        settings->ReadCurrentSaveLevel(saves->CurrentPlayerData());
    const LevelNormalMode& selected = settings->CurrentLevelSelect();
    // A level without blocks could never be completed (and would divide its score by zero).
    if (selected.stateLevel.blockData.empty()) {
        eng::LogWarning(eng::Format("El nivel no tiene bloques: {0}[nivel {1}]",
                                    TypeConstelationName(settings->CurrentEpisode().typeConstelation),
                                    selected.nivel));
        return std::nullopt;
    }
    indexLevelRun = selected.nivel;
    return selected.stateLevel;
}

// Handler of OnNewLevel. The rows must be complete before StartGame runs, since the board creates
// its blocks from them, and currentLevel stays in place until the next load because the star moves
// and the closing drawing read it.
void GameManager::LoadConstelation() {
    blockGridDatas.clear();
    std::optional<StateLevel> chosen = ChooseLevel();
    if (!chosen) {
        ReturnToMainMenu();
        return;
    }
    currentLevel = std::move(*chosen);
    eng::Log(std::string("collectionLevesPool :") + TypeDifficultyName(currentLevel.typeDifficulty));
    RunStats::Current().drawn.push_back(TypeConstelationName(currentLevel.typeConstelation) + "/" +
                                        TypeDifficultyName(currentLevel.typeDifficulty));
    // The mode really played, however it was chosen (the menu or the command line).
    const GameSettingManager* settings = GameSettingManager::Instance();
    RunStats::Current().mode = settings && settings->CurrentMode() == GameMode::Normal ? "normal" : "endless";

    SortIntoRows();
    indexCurrentRow = 0;
    if (uiManager) uiManager->UpdateText(currentLevel.typeConstelation, indexLevelRun);

    // The first level sets the HUD to hidden at once; later ones fade it out from the full value
    // that StartGame brought it to.
    if (isFirstLevel) {
        OnStartLevelShowFadeUpdate.Invoke(0);
        isFirstLevel = false;
    } else {
        FadeHud(1, 0);
    }
    if (ShowsConstelationIntro() && starGridCtrll)
        starGridCtrll->DrawConstelation(
            currentLevel, StarGridController::ModoAnim::Start, [this] { StartGame(); }, false);
    else
        Invoke([this] { StartGame(); }, kStartDelay, "StartGame");
}

// Fills blockGridDatas with the lowest row first and each row from left to right, working on a
// copy so that currentLevel keeps its order. Records (x 0, y 2), (x 3, y 1), (x -1, y 1) become
// row 0 with x -1 and 3, and row 1 with x 0. It only appends, so the table must be cleared
// beforehand.
void GameManager::SortIntoRows() {
    std::vector<BlockData> records = currentLevel.blockData;
    std::stable_sort(records.begin(), records.end(),
                     [](const BlockData& a, const BlockData& b) { return a.GetY() < b.GetY(); });
    // Cutting after the sort keeps the lowest blocks; a limit of 0 or less means no limit.
    if (testBlockLimit > 0 && static_cast<size_t>(testBlockLimit) < records.size())
        records.resize(static_cast<size_t>(testBlockLimit));

    blockLeft = static_cast<int>(records.size());
    currentLowerY = records.empty() ? 0.0f : records.front().GetY();
    for (size_t i = 0; i < records.size(); ++i) {
        // The comparison is exact, so the blocks of one row must carry the very same Y; the
        // slightest difference opens a new row.
        if (i == 0 || records[i].GetY() != records[i - 1].GetY()) blockGridDatas.emplace_back();
        blockGridDatas.back().push_back(records[i]);
    }
    for (std::vector<BlockData>& row : blockGridDatas)
        std::stable_sort(row.begin(), row.end(),
                         [](const BlockData& a, const BlockData& b) { return a.GetX() < b.GetX(); });
}

// Endless shows the intro at every level, Normal only at the last level or where the level asks
// for it.
bool GameManager::ShowsConstelationIntro() const {
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings || settings->CurrentMode() == GameMode::Endless) return true;
    return settings->InLastLevel() || settings->CurrentLevelSelect().showIntroLvl;
}

// Clearing the flag does not open shooting by itself: CheckValidPlay also waits until the board
// has finished its initial rows.
void GameManager::StartGame() {
    if (constelation) constelation->StartNewTurn();
    isGameStarting = false;
    FadeHud(0, 1);
}

void GameManager::FadeHud(float from, float to) {
    eng::Tweens().Value(gameObject(), from, to, timeFadeHide).OnUpdate([this](float value) {
        OnStartLevelShowFadeUpdate.Invoke(value);
    });
}

void GameManager::ReturnToMainMenu() {
    // Keeps CheckValidPlay false while the menu scene is being loaded.
    isGameStarting = true;
    // A run without a player to choose again ends here.
    RunStats& run = RunStats::Current();
    // A result that is already set is kept, so a finished run is not turned into an error.
    if (run.result.empty()) run.result = "error";
    if (LoadSceneManager* scenes = LoadSceneManager::Instance())
        scenes->LoadScene(LoadSceneManager::Scenes::MainMenu);
}

// Counts one destroyed block. The check at the top ignores calls once the count is 0, so a level
// is won only once.
void GameManager::RemoveBlockLeft(Block* block) {
    if (blockLeft <= 0) return;
    --blockLeft;
    // Freed stars stay registered: they keep taking part in the constellation.
    if (block && !block->IsStar() && constelation) constelation->RemoveBlockActive(block);
    if (blockLeft > 0) return;
    Events::OnCompleteLevel.Invoke();
    blockLeft = 0;
    // Closes shooting until StartGame of the next level opens it again.
    isGameStarting = true;
    OnLevelWon();
}

void GameManager::StartCheckObstacleSpawner() {
    if (ObstaclesSpawner* spawner = obstacleSpawner.get()) spawner->CheckAndInstantObstacule();
}

void GameManager::MoveBlockStar(Block* block) {
    if (block) StartCoroutine(MoveStarRutine(block->gameObject(), block->posCell));
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle after the first wait. For the same reason star is tested again after
// each wait. If the cell has no record the star stays where it is, but its lines are still
// checked.
eng::Routine GameManager::MoveStarRutine(eng::Ref<eng::GameObject> star, std::string posCell) {
    eng::Ref<Block> block = star ? star->GetComponent<Block>() : nullptr;
    if (block) block->SetIsStarMoving(true);
    co_await eng::WaitForSeconds{timePreMoveStar};
    auto record = std::find_if(currentLevel.blockData.begin(), currentLevel.blockData.end(),
                               [&posCell](const BlockData& b) { return b.posCell == posCell; });
    if (star && record != currentLevel.blockData.end()) {
        const eng::Vec3 target{record->GetX(), record->GetY(), 0};
        // The target is in this object's local space, so the star must become its child before its
        // local position is moved.
        star->transform().SetParent(&transform(), true);

        // Each frame the star closes the given fraction of what is left: an easing-out approach.
        float elapsed = 0;
        // With timeMoveStar 1 and frames of 0.25 the fractions are 0.25, 0.5, 0.75 and 1, leaving
        // 0.75, 0.375, about 0.09 and finally 0 of the way. A time of 0 skips the loop, and with
        // it the division, and the line after it places the star directly.
        while (elapsed < timeMoveStar && star) {
            elapsed += eng::Time::deltaTime();
            eng::Transform& t = star->transform();
            t.SetLocalPosition(
                eng::Vec3::Lerp(t.localPosition(), target, eng::mathf::Clamp01(elapsed / timeMoveStar)));
            co_await eng::NextFrame{};
        }
        if (star) star->transform().SetLocalPosition(target);
    }
    if (!block) co_return;
    // Cleared first, so that the board finds this star at rest when it checks for lines.
    block->SetIsStarMoving(false);
    if (constelation) constelation->CheckDrawLine(block.get());
}

bool GameManager::CheckValidPlay() const {
    if (isGameOver || isGameStarting) return false;
    if (constelation && constelation->InInitialRows()) return false;
    // The launcher must be ready; without a launcher in the scene nobody can shoot.
    return bLauncher && bLauncher->IsReadyToLaunch();
}

// With 40 blocks in the level and 10 left this gives 1 - 10/40 = 0.75. A level without blocks
// gives 0 instead of dividing by zero.
float GameManager::GetCurrentLevelPercentComplete() const {
    const int total = GetTotalBlockCurrentLevel();
    return total > 0 ? 1.0f - static_cast<float>(blockLeft) / static_cast<float>(total) : 0.0f;
}

// The combo as a share of the level's blocks: 10 out of 40 gives 0.25.
float GameManager::GetComboPercent(float comboValue) const {
    const int total = GetTotalBlockCurrentLevel();
    return total > 0 ? comboValue / static_cast<float>(total) : 0.0f;
}

int GameManager::GetTotalBlockCurrentLevel() const {
    return static_cast<int>(currentLevel.blockData.size());
}

eng::Vec3 GameManager::posGameManager() const {
    return transform().position();
}

}  // namespace sv

// The end of a level ---------------------------------------------------------------------------

namespace sv {

void GameManager::SubscribeLevelEnd() {
    Events::OnContinue.Add(this, &GameManager::ReturnGame);
}

void GameManager::UnsubscribeLevelEnd() {
    Events::OnContinue.Remove(this, &GameManager::ReturnGame);
}

// The flag has to be set before the chain starts, because OnCompleteLevel does nothing without it.
// In Normal mode the result is saved here, ahead of the animations, so that levelSaved and
// isNewLevelCompleted are ready for the screens that follow.
void GameManager::OnLevelWon() {
    isLevelCompleting = true;
    CountLevelInRun();
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (settings && settings->CurrentMode() == GameMode::Normal) SaveLevelResult();
    // The balls are called home and the turn closes before the wind-up goes on.
    if (bLauncher)
        bLauncher->ResetLaunch(timetoballForceReturn, [this] { PreCompleteEvent(); });
    else
        Invoke([this] { PreCompleteEvent(); }, timetoballForceReturn, "PreCompleteEvent");
}

void GameManager::SaveLevelResult() {
    // Cleared first, so that without a save manager the screens do not show the result of an
    // earlier level.
    levelSaved.reset();
    isNewLevelCompleted = false;
    LoadSaveManager* saves = LoadSaveManager::Instance();
    if (!saves) return;
    int starCount = 0;
    // Must be read before the save, which can raise the total: 10 stars before and 12 after make a
    // gain of 2.
    const int starsBefore = saves->CurrentPlayerData().GetAllPlayerStars();
    levelSaved = saves->SaveCurrentLevel(LevelScore(), isNewLevelCompleted, starCount);
    RunStats::Current().stars = starCount;
    CreditLevelRewards(starsBefore, saves->CurrentPlayerData().GetAllPlayerStars() - starsBefore);
}

// The level's own reward is given only at its first completion, while the star tiers count at any
// play that gains stars.
void GameManager::CreditLevelRewards(int starsBefore, int starsGain) {
    PowerUpManager* inventory = PowerUpManager::Instance();
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (inventory && settings && isNewLevelCompleted) {
        const RewardPowerUp& reward = settings->CurrentLevelSelect().reward;
        inventory->CreditPowerUps(reward.type, reward.count);
    }
    CreditTierRewards(tierConfig, starsBefore, starsGain);
}

// Credits the tiers reached by going from starsBefore up by starsGain; a replay that adds no stars
// credits nothing.
void GameManager::CreditTierRewards(const StarsTiersConfigSO& bars, int starsBefore, int starsGain) {
    PowerUpManager* inventory = PowerUpManager::Instance();
    if (!inventory || starsGain <= 0) return;
    for (const StarTierData& tier : bars.TiersReached(starsBefore, starsGain))
        if (tier.typeReward != TierReward::None)
            inventory->CreditPowerUps(ToPowerUpType(tier.typeReward), tier.amountReward);
}

int GameManager::LevelScore() const {
    return uiManager ? uiManager->ScoreTotal() + uiManager->ScoreCurrent() : 0;
}

// The handler is added before the animation starts, so its end cannot be missed; without a UI the
// chain goes straight on.
void GameManager::PreCompleteEvent() {
    if (!uiManager) {
        OnCompleteLevel();
        return;
    }
    uiManager->OnEndCompleteAnim.Add(this, &GameManager::OnCompleteLevel);
    uiManager->ShowCompleteLevelAnim();
}

void GameManager::OnCompleteLevel() {
    if (uiManager) uiManager->OnEndCompleteAnim.Remove(this, &GameManager::OnCompleteLevel);
    // A second call for the same win stops here, so the board is not cleared twice and the stage
    // does not advance twice.
    if (!isLevelCompleting) return;
    isLevelCompleting = false;
    if (ObstaclesSpawner* spawner = obstacleSpawner.get()) spawner->ClearAllObstacule(false, 0);
    if (constelation) {
        constelation->ResetBlockActive();
        constelation->ClearLineStar();
    }
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings || settings->CurrentMode() == GameMode::Endless) {
        OnCompleteLevelEndless();
    } else if (settings->InLastLevel() && starGridCtrll) {
        starGridCtrll->DrawConstelation(
            currentLevel, StarGridController::ModoAnim::Complete, [this] { OnCompleteLevelNormalMode(); },
            false);
    } else {
        OnCompleteLevelNormalMode();
    }
}

void GameManager::OnCompleteLevelEndless() {
    // The grid calls back only after this returns: the counters below are in place for the next draw.
    if (starGridCtrll)
        starGridCtrll->DrawConstelation(
            currentLevel, StarGridController::ModoAnim::Complete, [this] { OnEndCompleteLevel(); }, false);
    AdvanceEndlessStage();
    // Comes last because it can invoke OnNewLevel at once, and that draw reads the difficulty
    // advanced just above.
    if (!starGridCtrll) OnEndCompleteLevel();
}

// difficultyUP serves both as the number of stages per difficulty and as the value at which the
// difficulty wraps to 1. With 3, counting from 0, stages 1 to 3 have difficulty 0, stages 4 to 6
// have 1, stages 7 to 9 have 2, and stage 10 is back at 1.
void GameManager::AdvanceEndlessStage() {
    if (const RemoteSettingManager* remote = RemoteSettingManager::Instance())
        levelPoint += remote->Gameplay_level_point_plus();
    if (++upgradeDifficulty >= difficultyUP) {
        ++currentDifficulty;
        upgradeDifficulty = 0;
    }
    // After Hard, Medium and Hard take turns.
    if (currentDifficulty == difficultyUP) currentDifficulty = 1;
}

// Once the run has a result no further level is requested. Otherwise the next one starts now or,
// if a reward popup opened, when that popup closes.
void GameManager::OnEndCompleteLevel() {
    EndRunIfDone();
    if (!RunStats::Current().result.empty()) return;
    // A drawn reward is claimed before the next level starts.
    PowerUpClaimHandler* claim = PowerUpClaimHandler::Instance();
    if (claim && claim->ShowPopupClaim()) {
        claim->OnCloseTrigger.Add(this, [] { Events::OnNewLevel.Invoke(); });
        return;
    }
    Events::OnNewLevel.Invoke();
}

void GameManager::OnCompleteLevelNormalMode() {
    // The level's reward, credited at its first completion, is shown before the level complete screen opens.
    PowerUpClaimHandler* claim = PowerUpClaimHandler::Instance();
    if (isNewLevelCompleted && claim && claim->ShowPopupClaimLevelReward()) {
        claim->OnCloseTrigger.Add(this, [this] { ShowCompleteLevelMenu(levelSaved); });
        return;
    }
    ShowCompleteLevelMenu(levelSaved);
}

void GameManager::ShowCompleteLevelMenu(std::optional<LevelSaveData> levelSave) {
    // The screen compares this play with the level's record from before it, so the record is
    // replaced only once the screen is open.
    if (uiManager) uiManager->ShowLevelCompleteNormalMode();
    if (levelSave)
        if (GameSettingManager* settings = GameSettingManager::Instance())
            settings->SetCurrentSaveLevel(levelSave);
    EndRunIfDone();
}

void GameManager::CountLevelInRun() {
    ++RunStats::Current().levels;
}

// A limit of 0 means an endless run. With a limit of 3 the third level won ends it, unless a
// result was set before.
void GameManager::EndRunIfDone() {
    RunStats& run = RunStats::Current();
    if (run.levelsLimit > 0 && run.levels >= run.levelsLimit && run.result.empty()) run.result = "complete";
}

void GameManager::ReturnGame() {
    // Only a game over with a continue left, once: a stray continue must neither spend one nor clear
    // the rows of a live board.
    if (!isGameOver || isContinuing || continueLimit <= 0) return;
    // isGameOver stays true until the rows are gone, so this flag is what turns away a second
    // continue in the meantime.
    isContinuing = true;
    --continueLimit;
    ++RunStats::Current().continues;
    if (constelation)
        constelation->ContinueTurn([this] { OnEndContinue(); });
    else
        OnEndContinue();
}

// Called once the board has removed its rows; only now can CheckValidPlay allow a shot again.
void GameManager::OnEndContinue() {
    isContinuing = false;
    isGameOver = false;
}

// Reaches out from the block in a cross, without the block itself. The targets are gathered before
// the first is destroyed, so the board's cell map is not searched while destruction may be
// changing it.
void GameManager::DestroyBlockAdjacent(Block* mainBlock, int countAdjacentBlocks) {
    if (!mainBlock) return;
    const GridCell::Parts cell = GridCell::Split(mainBlock->posCell);
    std::vector<Block*> blocks;
    for (Direction dir : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
        GetBlocksAdjacent(blocks, cell.row, cell.column, countAdjacentBlocks, dir);
    for (Block* block : blocks) block->DestroyBlock();
}

// Walks count cells in one direction and adds the blocks it meets. From row index 5 with count 2,
// Up looks at rows 4 and 3 of the same column. An empty cell is passed over, but the edge of the
// grid ends the walk. An unknown row or column name adds nothing.
void GameManager::GetBlocksAdjacent(std::vector<Block*>& blocksAdj, const std::string& numberRow,
                                    const std::string& charCol, int count, Direction dir) const {
    int i = GridCell::RowIndex(numberRow), j = GridCell::ColumnIndex(charCol);
    if (i < 0 || j < 0 || !constelation) return;
    const auto& cells = constelation->DicBlockPosCell();
    const int rows = static_cast<int>(ROW_DEF.size()), columns = static_cast<int>(COL_DEF.size());
    for (int step = 0; step < count; ++step) {
        switch (dir) {
            case Direction::Up:
                --i;
                break;
            case Direction::Down:
                ++i;
                break;
            case Direction::Left:
                --j;
                break;
            case Direction::Right:
                ++j;
                break;
        }
        // Must come before the lookup, which uses i and j as indexes into ROW_DEF and COL_DEF.
        if (i < 0 || i >= rows || j < 0 || j >= columns) return;
        auto found =
            cells.find(GridCell::Name(ROW_DEF[static_cast<size_t>(i)], COL_DEF[static_cast<size_t>(j)]));
        if (found != cells.end() && found->second) blocksAdj.push_back(found->second.get());
    }
}

}  // namespace sv
