/*
 * Gives an already built scene its spoken side: two tables pair object names with words, and one
 * function writes those words onto the buttons, then adds the reader grid and the announcer's
 * components. Objects are looked up by name, so the menus, the settings and the keyboard object
 * have to exist first. A name that finds nothing is skipped silently, so renaming an object means
 * changing its table entry too.
 */
#include "app/scene_voice.h"

#include <string_view>
#include <utility>

#include "app/art/art_catalog.h"
#include "app/scene_kit.h"
#include "app/scene_main.h"
#include "board/board.h"
#include "frontend/voice/board_names.h"
#include "frontend/voice/game_voice.h"
#include "frontend/voice/switch_state.h"
#include "frontend/keyboard/keyboard_play.h"
#include "platform/accessible_grid.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "platform/words.h"

namespace twinpath {

namespace {

// The buttons that show an icon and no caption, with the words a screen reader says for them.
constexpr std::pair<std::string_view, std::string_view> kIconNames[] = {
    {"MainMenu/StatsButton", WordKey("Statistics")},
    {"MainMenu/RateButton", WordKey("Rate us")},
    {"MainMenu/SettingsButton", WordKey("Settings")},
    {"PauseButton", WordKey("Pause")},
};
// The settings' switches, whose captions lie beside them: their names, and their state as they show it.
constexpr std::pair<std::string_view, std::string_view> kSwitchNames[] = {
    {"PopupSettings/SoundToggle", WordKey("Sound")},
    {"PopupSettings/MusicToggle", WordKey("Music")},
    {"PopupSettings/SmartHintsToggle", WordKey("Smart hints")},
    {"PopupSettings/FairDealsToggle", WordKey("Fair deals")},
    {"PopupSettings/ShowWhyToggle", WordKey("Show why")},
    {"PopupSettings/ReducedMotionToggle", WordKey("Reduced motion")},
    {"PopupSettings/RelaxedTimerToggle", WordKey("Relaxed timer")},
    {"PopupSettings/HighContrastToggle", WordKey("High contrast")},
};

}  // namespace

void BuildVoice(SceneKit& kit, GameController& game, Board& board, const std::vector<ObjectRef>& popups) {
  Engine& engine = kit.engine();
  for (const auto& [object, name] : kIconNames) {
    if (GameObject* found = engine.FindObject(object)) {
      if (Button* button = found->GetComponent<Button>()) button->accessibleName = std::string(name);
    }
  }
  // The name stays the bare word, such as "Sound"; on or off is left to the SwitchState added
  // beside it.
  for (const auto& [object, name] : kSwitchNames) {
    if (GameObject* found = engine.FindObject(object)) {
      if (Button* button = found->GetComponent<Button>()) button->accessibleName = std::string(name);
      found->AddComponent<SwitchState>();
    }
  }

  // Used without a null check, so the board's boardTransform must be filled in before this call.
  GameObject* tiles = board.boardTransform;
  AccessibleGrid& grid = tiles->AddComponent<AccessibleGrid>();
  grid.name = std::string(WordKey("Board"));
  // The handler keeps a Ref and resolves it at each focus change, doing nothing once it yields
  // null. Column 3, row 2 goes on as Point(3, 2). Without a "KeyboardPlay" object no handler is
  // set.
  if (GameObject* keysObject = engine.FindObject("KeyboardPlay")) {
    Ref<KeyboardPlay> keys(keysObject->GetComponent<KeyboardPlay>());
    grid.onFocus = [keys](int col, int row) {
      if (KeyboardPlay* play = keys.get()) play->FocusCell(Point(col, row));
    };
  }

  GameObject& voiceObject = kit.Object("GameVoice", nullptr, {}, {});
  GameVoice& voice = voiceObject.AddComponent<GameVoice>();
  voice.game = &game;
  voice.pictureNames = TilePictureNames();
  voice.popups = popups;
  BoardNames& names = voiceObject.AddComponent<BoardNames>();
  names.game = &game;
  names.board = Ref<Board>(&board);
  names.grid = Ref<AccessibleGrid>(&grid);
  // Both components take the one list, so a picture number maps to the same word in either.
  names.pictureNames = voice.pictureNames;
}

}  // namespace twinpath
