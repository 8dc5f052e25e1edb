#include "app/scene_main.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "board/board.h"
#include "board/box.h"
#include "board/tile_template.h"
#include "frontend/menu_controller.h"
#include "frontend/sound/custom_toggle.h"
#include "frontend/sound/game_audio_setting.h"
#include "game/game_controller.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

constexpr int kPictureCount = 30;
constexpr int kLineImages = 4;
constexpr float kLineHeight = 12.0f;
constexpr Vec2 kBoardSize{1050.0f, 560.0f};  // 15 x 8 cells of 70 x 70
constexpr Vec2 kBoardCentre{0.0f, -50.0f};    // slightly below the middle, under the top bar
constexpr float kTopBarY = 300.0f;
constexpr Vec2 kPanelSize{600.0f, 460.0f};
constexpr Vec2 kPopupButtonSize{300.0f, 70.0f};

constexpr Color kBackground{0.13f, 0.16f, 0.22f, 1.0f};
constexpr Color kButtonColour{0.95f, 0.72f, 0.25f, 1.0f};
constexpr Color kButtonText{0.15f, 0.1f, 0.05f, 1.0f};
constexpr Color kLightText{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kPanelColour{0.97f, 0.95f, 0.9f, 1.0f};
constexpr Color kDimmer{0.0f, 0.0f, 0.0f, 0.6f};

std::uint32_t PackRgba(float r, float g, float b) {
  auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
  return (channel(r) << 24) | (channel(g) << 16) | (channel(b) << 8) | 0xFFu;
}

SpriteRef SolidSprite(std::string name, float r, float g, float b) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->width = 1;
  sprite->height = 1;
  sprite->pixels = {PackRgba(r, g, b)};
  return sprite;
}

// Hue h in [0, 1) at saturation s and value v.
void HsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
  const float i = std::floor(h * 6.0f);
  const float f = h * 6.0f - i;
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - f * s);
  const float t = v * (1.0f - (1.0f - f) * s);
  switch (static_cast<int>(i) % 6) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
}

// Builds the scene's objects; keeps the pieces that later steps wire together.
class SceneBuilder {
 public:
  explicit SceneBuilder(Engine& engine) : engine_(engine), canvas_(engine.canvasSize()) {}

  void Build() {
    GameObject& canvas = Object("Canvas", nullptr, {}, canvas_);
    Image& background = AddImage(Object("Background", &canvas, {}, canvas_), kBackground);
    background.raycastTarget = false;

    game_ = &Object("GameController", nullptr, {}, {}).AddComponent<GameController>();
    menu_ = &Object("MenuController", nullptr, {}, {}).AddComponent<MenuController>();
    menu_->gameController = game_;
    game_->menu = menu_;

    BuildMainMenu(canvas);
    BuildGameUI(canvas);
    BuildPopups(canvas);
  }

 private:
  GameObject& Object(std::string name, GameObject* parent, Vec2 position, Vec2 size) {
    GameObject& object = engine_.CreateObject(std::move(name), parent);
    object.anchoredPosition = position;
    object.size = size;
    return object;
  }

  static Image& AddImage(GameObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.color = color;
    return image;
  }

  Label& AddLabel(std::string name, GameObject& parent, Vec2 position, Vec2 size, std::string text,
                  float fontSize, Color color, bool bold = false) {
    Label& label = Object(std::move(name), &parent, position, size).AddComponent<Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    return label;
  }

  // A tinted rectangle with a caption that calls `handler` when clicked.
  GameObject& AddButton(std::string name, GameObject& parent, Vec2 position, Vec2 size, std::string caption,
                        std::function<void()> handler, float fontSize = 30.0f) {
    GameObject& object = Object(std::move(name), &parent, position, size);
    AddImage(object, kButtonColour);
    object.AddComponent<Button>().onClick = std::move(handler);
    AddLabel("Caption", object, {}, size, std::move(caption), fontSize, kButtonText, true);
    return object;
  }

  void BuildMainMenu(GameObject& canvas) {
    MenuController* menu = menu_;
    GameObject& root = Object("MainMenu", &canvas, {}, canvas_);
    AddLabel("Title", root, {0.0f, 220.0f}, {900.0f, 120.0f}, "TwinPath", 84.0f, kLightText, true);
    const Vec2 size{380.0f, 84.0f};
    AddButton("PlayButton", root, {0.0f, 60.0f}, size, "Play", [menu] { menu->StartGame(); });
    AddButton("TimerButton", root, {0.0f, -45.0f}, size, "Timer", [menu] { menu->StartGameTimer(); });
    GameObject& resume =
        AddButton("ContinueButton", root, {0.0f, -150.0f}, size, "Continue", [menu] { menu->ContinueSavedGame(); });
    AddButton(ScenePath("MainMenu", "RateButton"), root, {-135.0f, -260.0f}, {240.0f, 64.0f}, "Rate us",
              [menu] { menu->ShowPopupRate(); }, 26.0f);
    menu_->mainMenu = &root;
    menu_->continueButton = &resume;
    BuildSettings(root);
  }

  // The sound and music switches, on a screen of the main menu (so that leaving the menu hides it too).
  void BuildSettings(GameObject& mainMenu) {
    GameObject* panel = nullptr;
    GameObject& screen = Popup("PopupSettings", mainMenu, "Settings", panel);
    // Sets the switches from the buses every time the screen is shown.
    GameAudioSetting& setting = screen.AddComponent<GameAudioSetting>();
    GameAudioSetting* listener = &setting;
    setting.SoundToggles.emplace_back(AddSwitch(ScenePath("PopupSettings", "SoundToggle"), *panel, 70.0f, "Sound",
                                                [listener](bool on) { listener->SetSFXEnable(on); }));
    setting.MusicToggles.emplace_back(AddSwitch(ScenePath("PopupSettings", "MusicToggle"), *panel, -30.0f, "Music",
                                                [listener](bool on) { listener->SetBGMEnable(on); }));
    AddButton(ScenePath("PopupSettings", "CloseButton"), *panel, {0.0f, -140.0f}, kPopupButtonSize, "Close",
              [&screen] { screen.SetActive(false); });
    AddButton(ScenePath("MainMenu", "SettingsButton"), mainMenu, {135.0f, -260.0f}, {240.0f, 64.0f}, "Settings",
              [&screen] { screen.SetActive(true); }, 26.0f);
  }

  // An on/off switch with its caption to the left: the button shows "On" or "Off", and pressing it
  // flips the switch and tells `onChange` the new state.
  CustomToggle& AddSwitch(const std::string& name, GameObject& panel, float y, std::string caption,
                          std::function<void(bool)> onChange) {
    AddLabel(ScenePath(name, "Caption"), panel, {-110.0f, y}, {220.0f, 64.0f}, std::move(caption), 34.0f,
             kButtonText, true);
    const Vec2 size{160.0f, 64.0f};
    GameObject& object = Object(name, &panel, {110.0f, y}, size);
    AddImage(object, kButtonColour);
    CustomToggle& toggle = object.AddComponent<CustomToggle>();
    GameObject& on = AddLabel(ScenePath(name, "On"), object, {}, size, "On", 30.0f, kButtonText, true).gameObject();
    GameObject& off = AddLabel(ScenePath(name, "Off"), object, {}, size, "Off", 30.0f, kButtonText, true).gameObject();
    off.SetActive(false);
    toggle.toggleState = true;
    toggle.OnGroup = on.ref();
    toggle.OffGroup = off.ref();
    toggle.toggleDelegate.Add(std::move(onChange));
    CustomToggle* pressed = &toggle;
    object.AddComponent<Button>().onClick = [pressed] { pressed->Toggle(); };
    return toggle;
  }

  void BuildGameUI(GameObject& canvas) {
    MenuController* menu = menu_;
    GameObject& root = Object("GameUI", &canvas, {}, canvas_);
    menu_->gameUI = &root;

    AddButton("PauseButton", root, {-585.0f, kTopBarY}, {90.0f, 64.0f}, "II", [menu] { menu->PauseButton(); });
    menu_->textLevel = &AddLabel("LevelLabel", root, {-440.0f, kTopBarY}, {180.0f, 56.0f}, "Level 1", 34.0f,
                                 kLightText, true);
    AddLabel("ScoreCaption", root, {-290.0f, kTopBarY}, {110.0f, 56.0f}, "Score", 28.0f, kLightText);
    menu_->textScore = &AddLabel("ScoreLabel", root, {-185.0f, kTopBarY}, {120.0f, 56.0f}, "0", 34.0f, kLightText, true);

    GameObject& border = Object("TimeBarBorder", &root, {70.0f, kTopBarY}, {360.0f, 34.0f});
    AddImage(border, {0.05f, 0.05f, 0.08f, 1.0f}).raycastTarget = false;
    GameObject& bar = Object("TimeBar", &border, {}, {348.0f, 22.0f});
    Image& barImage = AddImage(bar, {0.3f, 0.85f, 0.4f, 1.0f});
    barImage.fillMethod = FillMethod::LeftToRight;
    barImage.raycastTarget = false;
    menu_->timeBarBorder = &border;
    menu_->timeBar = &barImage;

    GameObject& hint = AddButton("HintButton", root, {335.0f, kTopBarY}, {115.0f, 64.0f}, "Hint",
                                 [menu] { menu->HintButton(); }, 26.0f);
    menu_->textHintCount = &AddLabel("HintCount", hint, {44.0f, 26.0f}, {40.0f, 30.0f}, "0", 22.0f, kLightText, true);
    GameObject& shuffle = AddButton("ShuffleButton", root, {460.0f, kTopBarY}, {115.0f, 64.0f}, "Shuffle",
                                    [menu] { menu->ShuffleButton(); }, 26.0f);
    menu_->textShuffleCount =
        &AddLabel("ShuffleCount", shuffle, {44.0f, 26.0f}, {40.0f, 30.0f}, "0", 22.0f, kLightText, true);
    AddButton("AutoButton", root, {585.0f, kTopBarY}, {100.0f, 64.0f}, "Auto", [menu] { menu->AutoMatchButton(); },
              26.0f);

    BuildBoard(root);
  }

  void BuildBoard(GameObject& gameUI) {
    GameObject& boardObject = Object("Board", &gameUI, kBoardCentre, kBoardSize);
    AddImage(boardObject, {0.2f, 0.24f, 0.32f, 1.0f}).raycastTarget = false;
    Board& board = boardObject.AddComponent<Board>();
    GameObject& tiles = Object("Tiles", &boardObject, {}, kBoardSize);
    // After the tiles' container, so the connection bars are drawn over every tile whatever order the
    // layouts give the tiles.
    GameObject& lineLayer = Object("LineLayer", &boardObject, {}, kBoardSize);
    for (int i = 0; i < kLineImages; ++i) {
      GameObject& line = Object("Line" + std::to_string(i), &lineLayer, {}, {kLineHeight, kLineHeight});
      line.pivot = {0.0f, 0.5f};
      Image& image = AddImage(line, {1.0f, 0.35f, 0.2f, 1.0f});
      image.raycastTarget = false;
      line.SetActive(false);
      board.lineRenderer.emplace_back(image);
    }

    TileArt art = PlaceholderTileArt();
    board.gameController = game_;
    board.spriteLibrary = art.pictures;
    board.boxTemplate = MakeTileTemplate({art.frameNormal, art.frameSelected, art.frameHint});
    board.boardTransform = &tiles;
    game_->gameBoard = &board;
  }


  // A hidden full-screen dimmer that takes every tap, with a panel and a title.
  GameObject& Popup(const std::string& name, GameObject& parent, std::string title, GameObject*& panelOut) {
    GameObject& root = Object(name, &parent, {}, canvas_);
    AddImage(root, kDimmer);
    GameObject& panel = Object("Panel", &root, {}, kPanelSize);
    AddImage(panel, kPanelColour);
    AddLabel("Title", panel, {0.0f, 175.0f}, {560.0f, 80.0f}, std::move(title), 48.0f, kButtonText, true);
    root.SetActive(false);
    panelOut = &panel;
    return root;
  }

  Label& ScoreLabel(const std::string& popup, GameObject& panel, float y) {
    Label& label = AddLabel(ScenePath(popup, "ScoreLabel"), panel, {0.0f, y}, {500.0f, 50.0f}, "Score: 0", 34.0f,
                            kButtonText);
    menu_->textScores.push_back(&label);
    return label;
  }

  Label& HiScoreLabel(const std::string& popup, GameObject& panel, float y) {
    Label& label = AddLabel(ScenePath(popup, "HiScoreLabel"), panel, {0.0f, y}, {500.0f, 50.0f}, "Hi-Score: 0",
                            30.0f, kButtonText);
    menu_->textHighScores.push_back(&label);
    return label;
  }

  void BuildPopups(GameObject& canvas) {
    MenuController* menu = menu_;
    auto restart = [menu] { menu->RestartButton(); };
    auto mainMenu = [menu] { menu->MainMenuButton(); };
    GameObject* panel = nullptr;

    menu_->popupPause = &Popup("PopupPause", canvas, "Paused", panel);
    AddButton("ResumeButton", *panel, {0.0f, 60.0f}, kPopupButtonSize, "Resume", [menu] { menu->PauseButton(); });
    AddButton(ScenePath("PopupPause", "RestartButton"), *panel, {0.0f, -35.0f}, kPopupButtonSize, "Restart", restart);
    AddButton(ScenePath("PopupPause", "MainMenuButton"), *panel, {0.0f, -130.0f}, kPopupButtonSize, "Main Menu",
              mainMenu);

    menu_->popupComplete = &Popup("PopupComplete", canvas, "Level Complete", panel);
    ScoreLabel("PopupComplete", *panel, 85.0f);
    AddButton("NextLevelButton", *panel, {0.0f, -20.0f}, kPopupButtonSize, "Next Level",
              [menu] { menu->NextLevelButton(); });
    AddButton(ScenePath("PopupComplete", "MainMenuButton"), *panel, {0.0f, -120.0f}, kPopupButtonSize, "Main Menu",
              mainMenu);

    menu_->popupWin = &Popup("PopupWin", canvas, "You Win!", panel);
    ScoreLabel("PopupWin", *panel, 95.0f);
    HiScoreLabel("PopupWin", *panel, 40.0f);
    AddButton(ScenePath("PopupWin", "RestartButton"), *panel, {0.0f, -50.0f}, kPopupButtonSize, "Restart", restart);
    AddButton(ScenePath("PopupWin", "MainMenuButton"), *panel, {0.0f, -145.0f}, kPopupButtonSize, "Main Menu",
              mainMenu);

    menu_->popupTimedOut = &Popup("PopupTimedOut", canvas, "Time's Up", panel);
    ScoreLabel("PopupTimedOut", *panel, 95.0f);
    HiScoreLabel("PopupTimedOut", *panel, 40.0f);
    AddButton(ScenePath("PopupTimedOut", "RestartButton"), *panel, {0.0f, -50.0f}, kPopupButtonSize, "Restart",
              restart);
    AddButton(ScenePath("PopupTimedOut", "MainMenuButton"), *panel, {0.0f, -145.0f}, kPopupButtonSize, "Main Menu",
              mainMenu);

    menu_->popupNoShuffle = &Popup("PopupNoShuffle", canvas, "No Moves Left", panel);
    ScoreLabel("PopupNoShuffle", *panel, 110.0f);
    HiScoreLabel("PopupNoShuffle", *panel, 60.0f);
    menu_->buttonWatchVideo = &AddButton("WatchVideoButton", *panel, {0.0f, -20.0f}, kPopupButtonSize,
                                         "Watch Video", [menu] { menu->ViewVideoForMoreShuffle(); }, 28.0f);
    AddButton(ScenePath("PopupNoShuffle", "RestartButton"), *panel, {-150.0f, -135.0f}, {260.0f, 70.0f}, "Restart",
              restart);
    AddButton(ScenePath("PopupNoShuffle", "QuitButton"), *panel, {150.0f, -135.0f}, {260.0f, 70.0f}, "Quit",
              [menu] { menu->QuitButton(); });

    menu_->popupRate = &Popup("PopupRate", canvas, "Enjoying TwinPath?", panel);
    AddLabel("Message", *panel, {0.0f, 90.0f}, {540.0f, 50.0f}, "Rate us on the store!", 30.0f, kButtonText);
    AddButton(ScenePath("PopupRate", "RateButton"), *panel, {0.0f, -20.0f}, kPopupButtonSize, "Rate",
              [menu] { menu->RateButton(); });
    AddButton(ScenePath("PopupRate", "CloseButton"), *panel, {0.0f, -120.0f}, kPopupButtonSize, "Close",
              [menu] { menu->CloseRateButton(); });
  }

  Engine& engine_;
  const Vec2 canvas_;  // the engine's logical canvas
  GameController* game_ = nullptr;
  MenuController* menu_ = nullptr;
};

}  // namespace

std::string ScenePath(std::string_view popup, std::string_view role) {
  std::string path(popup);
  path += '/';
  path += role;
  return path;
}

TileArt PlaceholderTileArt() {
  TileArt art;
  for (int i = 0; i < kPictureCount; ++i) {
    // Ten hues in three shades: neighbours in number differ in hue, the shades tell the rounds apart.
    const float hue = static_cast<float>(i % 10) / 10.0f;
    const int shade = i / 10;
    const float saturation = shade == 1 ? 0.55f : 0.9f;
    const float value = shade == 2 ? 0.6f : 0.95f;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    HsvToRgb(hue, saturation, value, r, g, b);
    art.pictures.push_back(SolidSprite("picture" + std::to_string(i), r, g, b));
  }
  art.frameNormal = SolidSprite("frame_normal", 0.96f, 0.93f, 0.86f);
  art.frameSelected = SolidSprite("frame_selected", 1.0f, 0.84f, 0.2f);
  art.frameHint = SolidSprite("frame_hint", 0.35f, 0.85f, 1.0f);
  return art;
}

void BuildMainScene(Engine& engine) { SceneBuilder(engine).Build(); }

void RegisterMainScene(Engine& engine) { engine.RegisterScene(std::string(kMainSceneName), BuildMainScene); }

}  // namespace twinpath
