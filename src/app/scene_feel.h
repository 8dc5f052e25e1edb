#pragma once

namespace twinpath {

class Board;
class GameController;
class MenuController;
class SceneKit;

// The scene's motion and celebration, added to the screens the main scene built: sparkles of a match,
// the level's rule banner and its top-bar picture, the clear moment, the seconds beside the time bar,
// "New best!" on the result popups and both records on the main menu.
//
// Object names: "Effects" (the pieces of every burst, over the board), "RuleBanner" with "RuleTitle"
// and "RulePicture" (arrows "RuleArrow0".."RuleArrow3"), the top bar's "RuleIcon" (arrows
// "RuleIconArrow0".."RuleIconArrow3"), "TimeLeft" (in "TimeBarBorder"), "<Popup>/NewBest" on the
// result popups with "PopupComplete/OldBest", and the main menu's "MenuRecords".
void BuildFeel(SceneKit& kit, GameController& game, MenuController& menu, Board& board);

}  // namespace twinpath
