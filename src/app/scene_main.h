#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/scene_kit.h"
#include "platform/sprite.h"

namespace twinpath {

class Engine;

// The scene "main", built in code: the composition root that creates the screen objects, fills the
// components' fields and binds every button to its handler, as a scene file would.
//
// Canvas: a root object "Canvas" of the engine's canvas size (1280 x 720), origin at its centre, y up.
//
// Object names (Engine::FindObject). Objects that exist once carry a plain name; a button or label of
// the same role on several popups is named "<Popup>/<Role>" (see ScenePath):
//   "Canvas", "Background"
//   main menu:  "MainMenu" with "PlayButton", "TimerButton", "ContinueButton", "MainMenu/RateButton"
//               (opens the rate popup), "MainMenu/SettingsButton" (opens "PopupSettings", a screen of
//               the main menu: switches "PopupSettings/SoundToggle" and "PopupSettings/MusicToggle",
//               each showing "<switch>/On" or "<switch>/Off", and "PopupSettings/CloseButton")
//   in game:    "GameUI" with "PauseButton", "HintButton", "ShuffleButton", "AutoButton",
//               labels "LevelLabel", "ScoreLabel", "HintCount", "ShuffleCount",
//               "TimeBarBorder" holding the image "TimeBar",
//               "Board" (the Board component, 1050 x 560, cells 70 x 70) holding "Tiles" (the board
//               rectangle the tiles live under) and, after it so that it is drawn on top, "LineLayer"
//               with the connection bars "Line0".."Line3"
//   popups:     "PopupPause", "PopupComplete", "PopupWin", "PopupTimedOut", "PopupNoShuffle",
//               "PopupRate": each a full-screen dimmer that takes every tap, with a "Panel"
//     PopupPause:     "ResumeButton", "PopupPause/RestartButton", "PopupPause/MainMenuButton"
//     PopupComplete:  "NextLevelButton", "PopupComplete/MainMenuButton", "PopupComplete/ScoreLabel"
//     PopupWin:       "PopupWin/RestartButton", "PopupWin/MainMenuButton",
//                     "PopupWin/ScoreLabel", "PopupWin/HiScoreLabel"
//     PopupTimedOut:  "PopupTimedOut/RestartButton", "PopupTimedOut/MainMenuButton",
//                     "PopupTimedOut/ScoreLabel", "PopupTimedOut/HiScoreLabel"
//     PopupNoShuffle: "WatchVideoButton", "PopupNoShuffle/RestartButton", "PopupNoShuffle/QuitButton",
//                     "PopupNoShuffle/ScoreLabel", "PopupNoShuffle/HiScoreLabel"
//     PopupRate:      "PopupRate/RateButton", "PopupRate/CloseButton"
//   other objects: "GameController", "MenuController"; tiles are copies of the template "Tile" with
//   children "Frame" and "Picture".
inline constexpr std::string_view kMainSceneName = "main";

// "<popup>/<role>", the name of a popup's button or label whose role other popups share.
std::string ScenePath(std::string_view popup, std::string_view role);

// The pictures of the tiles and the three frame looks.
struct TileArt {
  std::vector<SpriteRef> pictures;  // 30, picture number n is element n
  SpriteRef frameNormal;
  SpriteRef frameSelected;
  SpriteRef frameHint;
};

// Stand-in art: one solid colour per picture, clearly distinct hues, and three frame colours.
TileArt PlaceholderTileArt();

void BuildMainScene(Engine& engine);
// Registers BuildMainScene under kMainSceneName.
void RegisterMainScene(Engine& engine);

}  // namespace twinpath
