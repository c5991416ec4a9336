#pragma once
// The row destroyer: destroys the lowest row that still holds a live block. It also clears the rows
// of a continue after a game over (CustomActivate).
#include <functional>
#include <vector>

#include "powerups/PowerUpHandler.h"

namespace sv {

class DestroyRowPU : public PowerUpHandler {
  public:
    /// Rows destroyed per use.
    static constexpr int ROW_DESTROY = 1;

    /// Camera shake of each row's destruction: strength, noise cycles per second, fade-in and
    /// fade-out seconds.
    float magnitud = 2.5f;
    float roughness = 8;
    float fadeIn = 0.05f;
    float fadeOut = 0.35f;

    DestroyRowPU() { type = PowerUpType::RowDestroy; }

    void Activate() override;
    void Reset() override {}
    /// Destroys that many lowest rows one after the other, then calls onFinish (also when the count
    /// is below 1 or the rows run out, so a waiting continue always resumes).
    void CustomActivate(int RowToDestroy, std::function<void()> onFinish);
    /// A removal is under way: a press's or a continue's.
    bool IsRemovingRows() const;

    eng::Routine RemoveRowManualRutine(int countDestroy, std::function<void()> onFinish);
    eng::Routine DestroyBlockDelay();

  protected:
    /// Only when the board has a row with a live block.
    bool CanActivate() const override;

  private:
    void StartRemoval(int countDestroy, std::function<void()> onFinish);

    std::vector<eng::RoutineHandle> removals;
};

}  // namespace sv
