#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/scene_kit.h"
#include "platform/sprite.h"

namespace twinpath {

class Assets;
class Engine;

// The scene "main", built in code: the composition root that creates the screen objects, fills the
// components' fields and binds every button to its handler, as a scene file would.
//
// Canvas: a root object "Canvas" of the engine's canvas size (1280 x 720), origin at its centre, y up.
//
// Object names (Engine::FindObject). Objects that exist once carry a plain name; a button or label of
// the same role on several popups is named "<Popup>/<Role>" (see ScenePath). A button's children are
// "Caption" (its text) and "Icon"; a round button may carry a count badge.
//   "Canvas", "Background"
//   main menu:  "MainMenu" with "MenuTitle", "MenuTagline", "MenuKeys" (the keys of keyboard play),
//               decorations "MenuTileLeft", "MenuTileRight", "MenuSparkleLeft", "MenuSparkleRight"
//               (blinking), "MenuStar" (turning);
//               pill buttons "PlayButton", "TimerButton", "ContinueButton"; round buttons in the lower
//               right corner "MainMenu/RateButton" (opens the rate popup) and "MainMenu/SettingsButton"
//               (opens "PopupSettings", a screen of the main menu: switches "PopupSettings/SoundToggle"
//               and "PopupSettings/MusicToggle", the player aids' "PopupSettings/SmartHintsToggle",
//               "PopupSettings/FairDealsToggle" and "PopupSettings/ShowWhyToggle", in a second column
//               "PopupSettings/ReducedMotionToggle", "PopupSettings/RelaxedTimerToggle" and
//               "PopupSettings/HighContrastToggle", each showing
//               "<switch>/On" or "<switch>/Off", and "PopupSettings/CloseButton")
//   in game:    "GameUI" with
//               the top bar "TopBar": "LevelLabel" (left), "ScoreCaption" and "ScoreLabel" (middle),
//                 "TimeBarBorder" holding the image "TimeBar" (along the bar's bottom edge, timer mode
//                 only), "PauseButton" (right);
//               the side column on the right: round buttons "HintButton" (badge "HintBadge" with the
//                 label "HintCount"), "ShuffleButton" (badge "ShuffleBadge" with "ShuffleCount"),
//                 "AutoButton";
//               "Board" (the Board component on the board panel) holding "Tiles" (the board
//                 rectangle the tiles live under, 1050 x 560, cells 70 x 70), after it so that it is
//                 drawn on top "LineLayer" with the connection bars "Line0".."Line3", the reason a pair
//                 fails ("FailRoute0".."FailRoute3", "Blocker0".."Blocker39", "FailReasonNote"), and
//                 the keyboard's tile cursor "Cursor", and last "DealingNotice" ("Dealing...", shown
//                 while a deal is drawn over several frames)
//   popups:     "PopupPause", "PopupComplete", "PopupWin", "PopupTimedOut", "PopupNoShuffle",
//               "PopupRate": each a full-screen dim that takes every tap, with a white card "Panel"
//               holding its "Title"
//     PopupPause:     "ResumeButton", "PopupPause/RestartButton", "PopupPause/MainMenuButton"
//     PopupComplete:  "NextLevelButton", "PopupComplete/MainMenuButton", "PopupComplete/ScoreLabel"
//     PopupWin:       "PopupWin/RestartButton", "PopupWin/MainMenuButton",
//                     "PopupWin/ScoreLabel", "PopupWin/HiScoreLabel"
//     PopupTimedOut:  "PopupTimedOut/RestartButton", "PopupTimedOut/MainMenuButton",
//                     "PopupTimedOut/ScoreLabel", "PopupTimedOut/HiScoreLabel"
//     PopupNoShuffle: "WatchVideoButton", "PopupNoShuffle/RestartButton", "PopupNoShuffle/QuitButton",
//                     "PopupNoShuffle/ScoreLabel", "PopupNoShuffle/HiScoreLabel"
//     PopupRate:      "PopupRate/RateButton", "PopupRate/CloseButton"
//   "PopupStoreNotice" (on the main menu, over its screens): what the preferences store could not do,
//     told once; its "Title", "PopupStoreNotice/Line", "PopupStoreNotice/Where" (a path or a storage
//     key) and "PopupStoreNotice/OkButton"
//   "FocusRing": the keyboard's focus ring over the focused button, the canvas's last child
//   other objects: "GameController", "MenuController", "KeyboardPlay"; tiles are copies of the
//   template "Tile" with children "Frame" and "Picture".
inline constexpr std::string_view kMainSceneName = "main";

// "<popup>/<role>", the name of a popup's button or label whose role other popups share.
std::string ScenePath(std::string_view popup, std::string_view role);

// The pictures of the tiles and the three tile looks.
struct TileArt {
  std::vector<SpriteRef> pictures;  // 30, picture number n is element n
  SpriteRef frameNormal;
  SpriteRef frameSelected;
  SpriteRef frameHint;
};

// The tiles' art from the assets service: "tile/00".."tile/29" and the face, selected and hint looks.
TileArt TileArtFrom(Assets& assets);

// `dealsInSlices`: a deal or shuffle that searches long draws over several frames with "Dealing..."
// shown (the window and the page); off, it is drawn at once (tests, autoplay).
void BuildMainScene(Engine& engine, bool dealsInSlices = false);
// Registers BuildMainScene under kMainSceneName.
void RegisterMainScene(Engine& engine, bool dealsInSlices = false);

}  // namespace twinpath
