#pragma once
// Templates and scene objects of the main menu: the camera and the night sky, the menu itself, the
// episode and level lists with their entries, the Endless panel, the collection, the terms of use
// and the exit dialog. Panels are root objects with their own canvases; entries are templates that
// the panels run under their lists.
#include "engine/scene/Prefab.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng

namespace sv {

class BlockEpisodeHandler;
class BlockNivelHandler;
class ExitGameConfirmation;
class ItemConstelationCollection;
class LoadArtConstelationManager;
class MainMenu;
class PanelConstelationCollection;
class PanelEndlessMode;
class PanelEpisodesCollection;
class PanelLevelsCollection;
class TermUsesPanel;

class MenuPrefabs {
  public:
    /// The main camera, fitted to the screen like the gameplay scene's.
    static eng::Camera* BuildCamera();
    /// The night sky behind everything: a blue-violet gradient, soft nebulae and twinkling stars,
    /// the same every run.
    static eng::GameObject* BuildSky();
    /// The art service, drawing thumbnails and artwork from the constellations' own levels.
    static LoadArtConstelationManager* BuildArtManager();

    /// The menu with its four buttons, wired to the panels.
    static MainMenu* BuildMainMenu(PanelEpisodesCollection* episodes, PanelEndlessMode* endless,
                                   PanelConstelationCollection* collection, TermUsesPanel* terms);
    static PanelEpisodesCollection* BuildEpisodesPanel(PanelLevelsCollection* levels);
    static PanelLevelsCollection* BuildLevelsPanel();
    static PanelEndlessMode* BuildEndlessPanel();
    static PanelConstelationCollection* BuildCollectionPanel();
    static TermUsesPanel* BuildTermsPanel();
    static ExitGameConfirmation* BuildExitDialog();

    // Entry templates, made inactive under `parent`.
    static BlockEpisodeHandler* BuildEpisodeEntry(eng::Transform* parent);
    static eng::GameObject* BuildEpisodeLock(eng::Transform* parent);
    static eng::GameObject* BuildEpisodeListEnd(eng::Transform* parent);
    static BlockNivelHandler* BuildLevelEntry(eng::Transform* parent);
    static ItemConstelationCollection* BuildCollectionItem(eng::Transform* parent);
    static ItemConstelationCollection* BuildCollectionLock(eng::Transform* parent);
};

}  // namespace sv
