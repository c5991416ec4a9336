#pragma once
// The level controller of the gameplay scene: chooses the level (the selected Normal-mode level or
// the next one drawn from the Endless pool), sorts its block records into rows, starts play, counts
// the blocks left, flies freed stars home and says whether the player may shoot.
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/GridCell.h"
#include "data/LevelSaveData.h"
#include "data/StateLevel.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "ui/StarsTiersConfigSO.h"

namespace sv {

class Block;
class BallLauncher;
class Constelation;
class GameOverCollider;
class ObstaclesSpawner;
class StarGridController;
class UIManager;

class GameManager : public Singleton<GameManager> {
  public:
    static constexpr const auto& ROW_DEF = GridCell::ROW_DEF;
    static constexpr const auto& COL_DEF = GridCell::COL_DEF;

    // Scene settings.
    /// Obstacle spawner of the scene.
    eng::Ref<ObstaclesSpawner> obstacleSpawner;
    /// Seconds between a star's liberation and the start of its flight.
    float timePreMoveStar = 0.5f;
    /// Seconds of a star's flight to its constellation place.
    float timeMoveStar = 0.5f;
    /// Star grid of the scene.
    eng::Ref<StarGridController> starGridCtrll;
    /// Seconds of the HUD / launcher fade at level start.
    float timeFadeHide = 0.15f;
    /// Seconds the balls get to fly home when the last block falls.
    float timetoballForceReturn = 0.25f;
    /// The launcher.
    eng::Ref<BallLauncher> bLauncher;
    /// Development: when > 0, only the first blocks (in row order) of a level are used.
    int testBlockLimit = 0;
    /// Development: when set, every level is the first Endless-pool level of this constellation (of
    /// the current difficulty when the pool has one).
    TypeConstelation testConstelation = TypeConstelation::NINGUNO;
    /// Development: the difficulty of testConstelation's level (-1: the current difficulty).
    int testDifficulty = -1;
    /// Endless, development: the stage the run starts at; the strength, the difficulty and the stage
    /// count are those of a run that has won every stage before it.
    int startStage = 1;
    /// The bottom line.
    eng::Ref<GameOverCollider> gameOverTrigger;
    /// The heads-up display; other components reach the HUD through it.
    eng::Ref<UIManager> uiManager;
    /// The board.
    eng::Ref<Constelation> constelation;
    /// The star tier bars that a won Normal level's stars walk; the complete screen's bar shows them.
    StarsTiersConfigSO tierConfig;

    /// Fade value for the HUD, launcher and balls (0 hidden, 1 shown).
    eng::CallbackList<float> OnStartLevelShowFadeUpdate = eng::CallbackList<float>::WithNoOp();

    int ExecutionOrder() const override { return -5; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // The Endless pool.
    /// Refills the pool with the Endless file's levels that have blocks, shuffled and grouped.
    void LoadAllConstelationData();
    /// Shuffles the pool, then groups it by difficulty (Easy first), keeping the shuffled order.
    void ShuffleLevelsList();
    /// Takes the next level of the current difficulty out of the pool; nothing when the level file
    /// has no playable level at all.
    std::optional<StateLevel> GetNextLevel();

    /// Loads the next level and starts it (run by Events.OnNewLevel).
    void LoadConstelation();
    /// Starts the board's first turn and shows the HUD again.
    void StartGame();
    /// Whether the constellation is drawn before play starts: Endless, the last level of an
    /// episode, or a level asking for its intro.
    bool ShowsConstelationIntro() const;

    void NextRowIndex() { ++indexCurrentRow; }
    /// The obstacle spawner's turn check, at every push of the rows.
    void StartCheckObstacleSpawner();
    /// Counts a destroyed block off (called once per block, before it marks itself destroyed); at
    /// zero the level is won.
    void RemoveBlockLeft(Block* block);
    /// Flies a freed star to its place in the constellation, in this controller's frame.
    eng::Routine MoveStarRutine(eng::Ref<eng::GameObject> star, std::string posCell);
    /// Starts the flight of a freed star block; its lines are drawn when it arrives.
    void MoveBlockStar(Block* block);
    /// A block reached the bottom line: the game is over.
    void GameOverTrigger_OnTriggerBlock(Block* block);

    /// The player may aim and shoot: no game over, no level being set up or wound up, board not
    /// busy, launcher ready.
    bool CheckValidPlay() const;

    float GetCurrentLevelPercentComplete() const;
    float GetComboPercent(float comboValue) const;
    int GetTotalBlockCurrentLevel() const;

    // Properties.
    const std::vector<std::vector<BlockData>>& BlockDatasGrid() const { return blockGridDatas; }
    const StateLevel& CurrentLevel() const { return currentLevel; }
    const std::vector<StateLevel>& CollectionLevesPool() const { return collectionLevesPool; }
    float CurrentLowerY() const { return currentLowerY; }
    int IndexCurrentRow() const { return indexCurrentRow; }
    bool IsGameOver() const { return isGameOver; }
    bool IsContinuing() const { return isContinuing; }
    Block* BlockGameover() const { return blockGameover.get(); }
    int ContinueLimit() const { return continueLimit; }
    int BlockLeft() const { return blockLeft; }
    bool IsGameStarting() const { return isGameStarting; }
    int LevelPoint() const { return levelPoint; }
    int IndexLevelRun() const { return indexLevelRun; }
    ObstaclesSpawner* ObsSpawner() const { return obstacleSpawner.get(); }
    BallLauncher* BLauncher() const { return bLauncher.get(); }
    eng::Vec3 posGameManager() const;
    int CurrentDifficulty() const { return currentDifficulty; }
    void SetCurrentDifficulty(int difficulty) { currentDifficulty = difficulty; }

    // The end of a level: completion, game over, continue and the blocks in line with an explosion.

    /// Grid directions: Up and Down step through ROW_DEF, Left and Right through COL_DEF.
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    /// The last block has fallen: a won Normal level is merged into the save record at once, with
    /// its rewards, so leaving during the wind-up keeps them; then the balls are called home and
    /// PreCompleteEvent runs.
    void OnLevelWon();
    /// The balls are home after the last block fell: the complete animation, then OnCompleteLevel.
    void PreCompleteEvent();
    /// Clears obstacles, blocks and lines, then winds the level up by mode; once per level.
    void OnCompleteLevel();
    /// Draws the constellation, raises the Endless strength and difficulty.
    void OnCompleteLevelEndless();
    /// One Endless stage further: the strength rises and the difficulty steps on.
    void AdvanceEndlessStage();
    /// Shows the level complete screen, after a first completion's level reward popup.
    void OnCompleteLevelNormalMode();
    /// Opens the level complete screen, then stores this play's record as the level's saved result.
    void ShowCompleteLevelMenu(std::optional<LevelSaveData> levelSave);
    /// The Endless constellation has been shown: the next level loads in this scene.
    void OnEndCompleteLevel();
    /// The player continues: one continue is spent and the lowest rows are cleared. Only after a
    /// game over, with a continue left and no continue already under way.
    void ReturnGame();
    /// The rows of a continue are gone: play resumes.
    void OnEndContinue();
    /// Destroys the registered blocks up to countAdjacentBlocks cells away from mainBlock in each of
    /// the four grid directions; mainBlock itself is left to its caller.
    void DestroyBlockAdjacent(Block* mainBlock, int countAdjacentBlocks);
    /// Appends the registered blocks met walking `count` cells from a cell in one direction; empty
    /// cells do not stop the walk, the edge of the grid does.
    void GetBlocksAdjacent(std::vector<Block*>& blocksAdj, const std::string& numberRow,
                           const std::string& charCol, int count, Direction dir) const;

    int UpgradeDifficulty() const { return upgradeDifficulty; }
    int DifficultyUP() const { return difficultyUP; }
    /// The won Normal level's stored entry, merged when its last block fell (none when nothing improved).
    const std::optional<LevelSaveData>& LevelSaved() const { return levelSaved; }
    bool IsNewLevelCompleted() const { return isNewLevelCompleted; }

  private:
    // The end of a level.
    void SubscribeLevelEnd();
    void UnsubscribeLevelEnd();
    /// Merges the won Normal level into the save record and credits what the win earns.
    void SaveLevelResult();
    /// Credits the level's reward at its first completion and every star tier mark that the gain
    /// passes, so that leaving before their screens have run loses nothing; the screens only show them.
    void CreditLevelRewards(int starsBefore, int starsGain);

  public:
    /// Adds to the inventory the reward of every mark of `bars` that a gain of `starsGain` passes
    /// from a total of `starsBefore`.
    static void CreditTierRewards(const StarsTiersConfigSO& bars, int starsBefore, int starsGain);

  private:
    /// The level's whole score: the finished turns and the one the last block ended.
    int LevelScore() const;
    /// Counts the won level in the run's figures; ends a run that asked for this many levels.
    void CountLevelInRun();
    void EndRunIfDone();

    /// Puts the file's levels of one difficulty back into the pool, shuffled.
    void RefillDifficulty(int difficulty);
    /// The pool's difficulty nearest to the wanted one (lower first), or -1 when the pool is empty.
    int NearestDifficultyInPool(int wanted) const;
    /// The level to play now, or nothing (after saying why) when there is none.
    std::optional<StateLevel> ChooseLevel();
    void SortIntoRows();
    void FadeHud(float from, float to);
    void ReturnToMainMenu();

    std::vector<StateLevel> collectionLevesPool;
    StateLevel currentLevel;
    std::vector<std::vector<BlockData>> blockGridDatas;
    int indexCurrentRow = 0;
    float currentLowerY = 0;
    int blockLeft = 0;
    bool isGameOver = false;
    eng::Ref<Block> blockGameover;
    bool isGameStarting = false;
    bool isFirstLevel = true;
    int levelPoint = 1;
    int continueLimit = 1;
    int indexLevelRun = 0;
    int currentDifficulty = 0;
    int upgradeDifficulty = 0;
    int difficultyUP = 3;
    std::optional<LevelSaveData> levelSaved;
    bool isNewLevelCompleted = false;
    bool isLevelCompleting = false;  ///< OnCompleteLevel is awaited (it runs once per level)
    bool isContinuing = false;       ///< a continue is clearing its rows
};

}  // namespace sv
