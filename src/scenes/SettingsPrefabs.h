#pragma once
// The settings panel: a root object that lives for the whole run (the sound and music switches,
// close and home), drawn over everything but the dialogs. Both scenes place one; the second gives
// way to the first.
namespace eng {
class GameObject;
}

namespace sv {

class Setting;

class SettingsPrefabs {
  public:
    /// The panel under `parent` (a root object when null), hidden.
    static Setting* BuildSetting(eng::GameObject* parent = nullptr);
};

}  // namespace sv
