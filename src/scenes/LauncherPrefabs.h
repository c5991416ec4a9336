#pragma once
// Templates and scene objects of the launcher: the ball template, the floor catcher, the launcher
// with its counters, aim line, dots and aiming guide, the two pointer areas, the cancel area and the
// in-flight panel with the recall button.

namespace eng {
class Transform;
}

namespace sv {

class Ball;
class BallLauncher;
class BallReturns;

class LauncherPrefabs {
  public:
    /// Names the ball and star layers and keeps balls from meeting balls; the layer table is the
    /// engine's, shared by every world, so this is idempotent.
    static void RegisterLayers();
    /// One ball under parent (null: a root object).
    static Ball* BuildBall(eng::Transform* parent);
    /// The floor: the bottom catcher of the field.
    static BallReturns* BuildFloor(eng::Transform* parent);
    /// The launcher, its floor and its panels, wired together. The canvases are made under parent
    /// too (each one draws on its own).
    static BallLauncher* BuildLauncher(eng::Transform* parent);
};

}  // namespace sv
