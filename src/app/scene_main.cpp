#include "app/scene_main.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/art/art_catalog.h"
#include "app/game_layout.h"
#include "app/ring_sprite.h"
#include "app/scene_ads.h"
#include "app/scene_feel.h"
#include "app/scene_voice.h"
#include "app/sprite_overlay.h"
#include "board/board.h"
#include "board/box.h"
#include "board/player_aid_settings.h"
#include "board/tile_template.h"
#include "frontend/comfort_settings.h"
#include "frontend/dealing_notice.h"
#include "frontend/effects/lean_blink.h"
#include "frontend/effects/lean_rotator.h"
#include "frontend/feedback/button_dip.h"
#include "frontend/feedback/grey_when_spent.h"
#include "frontend/feedback/high_contrast_look.h"
#include "frontend/feedback/popup_scale_in.h"
#include "frontend/feedback/rest_pose.h"
#include "frontend/feedback/score_punch.h"
#include "frontend/feedback/still_under_popups.h"
#include "frontend/feedback/tile_looks.h"
#include "frontend/feedback/time_bar_colour.h"
#include "frontend/keyboard/key_hints.h"
#include "frontend/keyboard/keyboard_play.h"
#include "frontend/game_words.h"
#include "frontend/language_picker.h"
#include "frontend/menu_controller.h"
#include "frontend/motion/tile_motion.h"
#include "frontend/sound/custom_toggle.h"
#include "frontend/sound/game_audio_setting.h"
#include "frontend/statistics_screen.h"
#include "frontend/store_notice.h"
#include "game/game_controller.h"
#include "game/high_score_table.h"
#include "game/statistics.h"
#include "platform/engine.h"
#include "platform/fit_content.h"
#include "platform/game_object.h"
#include "platform/platform.h"
#include "platform/text_fit.h"
#include "platform/text_floor.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

constexpr int kLineImages = 4;
constexpr int kPictureCount = 30;

// The board's own space: 15 x 8 cells of 70 on a panel with a soft margin; GameLayout places and scales
// it, the top bar and the column of round buttons for the screen's shape.
constexpr float kCell = GameLayout::kCell;
constexpr Vec2 kBoardSize = GameLayout::kTilesSize;
constexpr Vec2 kPanelSize = GameLayout::kPanelSize;
constexpr float kLineHeight = 24.0f;  // the bar's glow included; its bright core is about 8

constexpr Vec2 kPillSize{380.0f, 76.0f};
constexpr Vec2 kCardButtonSize{330.0f, 72.0f};  // the pill's own height: no stretch across its rows
constexpr float kRoundSide = GameLayout::kRoundSide;
// The settings' rows, and on a phone's screen further apart, so that each row's hit box is a thumb high.
constexpr float kSettingsRowGap = 80.0f;
constexpr float kPhoneSettingsRowGap = 88.0f;
// The settings card's two columns of switches, their centres.
constexpr float kSettingsColumnX[2] = {-245.0f, 245.0f};
// The focus ring's corners: a pill's half height with the ring's margin, so it hugs pills and discs.
constexpr float kRingRadius = 34.0f;
constexpr float kRingStroke = 5.0f;

constexpr Color kTopBarTint{0.0f, 0.0f, 0.0f, 0.18f};
// The reason a pair fails: a faint route (at most three turns: four bars), and enough marks for the
// tiles on the longest route of two turns across the board.
constexpr int kFailRouteBars = 4;
constexpr int kBlockerMarks = 40;
constexpr Color kFailRouteTint{1.0f, 0.45f, 0.4f, 0.8f};
constexpr Color kNoteTint{0.11f, 0.20f, 0.25f, 0.9f};

// The main menu's corner buttons on a canvas narrower than 16:9, clear of the pills' column.
constexpr float kNarrowCornerY = -316.0f;
// Anchor points of a parent's rectangle.
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kLeftMiddle{0.0f, 0.5f};
constexpr Vec2 kRightMiddle{1.0f, 0.5f};

enum class ButtonStyle {
  Primary,    // filled warm orange, white text: the one thing the screen suggests
  Secondary,  // white with a teal outline, dark text
};

std::string TileName(int picture) {
  std::string name = "tile/";
  if (picture < 10) name += '0';
  name += std::to_string(picture);
  return name;
}

// Builds the scene's objects; keeps the pieces that later steps wire together.
class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, Platform& platform, bool dealsInSlices)
      : kit_(engine, platform.assets()), platform_(platform), words_(platform.words()), dealsInSlices_(dealsInSlices) {}

  void Build() {
    GameObject& canvas = kit_.Canvas();

    // Before the menus, so the adapter exists when the main menu first hides the banner.
    AddAdManager(platform_.engine(), platform_.services());
    game_ = &kit_.Object("GameController", nullptr, {}, {}).AddComponent<GameController>();
    menu_ = &kit_.Object("MenuController", nullptr, {}, {}).AddComponent<MenuController>();
    menu_->gameController = game_;
    game_->menu = menu_;
    game_->services = menu_->services = platform_.services();

    BuildMainMenu(canvas);
    BuildGameUI(canvas);
    // The menu shows it when a game starts; the scene's first frame is drawn before that.
    menu_->gameUI->SetActive(false);
    BuildPopups(canvas);
    BuildKeyboard(canvas);
    BuildFeel(kit_, *game_, *menu_, *board_);
    BuildVoice(kit_, *game_, *board_, popups_);
    // The main menu's screens lie over everything else on it, what was added after them included.
    menu_->popupStats->SetAsLastSibling();
    menu_->popupSettings->SetAsLastSibling();
    BuildStoreNotice(*menu_->mainMenu);

    // Nothing moves behind a popup that asks for a decision.
    StillUnderPopups& still = canvas.AddComponent<StillUnderPopups>();
    still.popups = popups_;
    still.decorations = decorations_;
    tileLooks_->popups = popups_;
    BuildLayout();
    // Last, so that it measures the labels where the layout put them.
    kit_.Object("TextFloor", nullptr, {}, {}).AddComponent<TextFloor>().root = canvas.ref();
  }

 private:
  // A button with a picture, a caption and an optional icon to its left, that dips when pressed and then
  // calls `handler`.
  GameObject& AddPill(std::string name, GameObject& parent, Vec2 position, Vec2 size, std::string caption,
                      std::string_view icon, ButtonStyle style, std::function<void()> handler) {
    GameObject& object = kit_.Object(std::move(name), &parent, position, size);
    const bool filled = style == ButtonStyle::Primary;
    kit_.Picture(object, filled ? "ui/pill" : "ui/pill_outline", palette::kWhite, true);
    const Color text = filled ? palette::kLightText : palette::kDarkText;
    const float fontSize = size.y >= 80.0f ? 36.0f : 32.0f;
    float captionX = 0.0f;
    if (!icon.empty()) {
      const float side = size.y * 0.5f;
      kit_.PictureObject("Icon", object, icon, {-size.x * 0.5f + size.y * 0.62f, 0.0f}, {side, side}, text);
      captionX = size.y * 0.2f;
    }
    kit_.Text("Caption", object, {captionX, 0.0f}, {size.x - size.y, size.y}, std::move(caption), fontSize, text,
              true);
    Bind(object, std::move(handler));
    return object;
  }

  // A round icon button; `caption`, when given, sits under it on the ground.
  GameObject& AddRound(std::string name, GameObject& parent, Vec2 position, float side, std::string_view icon,
                       std::string caption, std::function<void()> handler) {
    GameObject& object = kit_.Object(std::move(name), &parent, position, {side, side});
    kit_.Picture(object, "ui/round", palette::kWhite, true);
    kit_.PictureObject("Icon", object, icon, {}, {side * 0.58f, side * 0.58f});
    if (!caption.empty()) {
      kit_.Text("Caption", object, {0.0f, -side * 0.5f - 16.0f}, {side + 40.0f, 26.0f}, std::move(caption), 20.0f,
                palette::kSoftText, true);
    }
    Bind(object, std::move(handler));
    return object;
  }

  // A count badge on the upper right of a round button, whose disc greys while the count is spent.
  Label& AddBadge(std::string badgeName, std::string countName, GameObject& button, GreyWhenSpent::Counter counter) {
    const float side = button.size.x;
    GameObject& badge = kit_.PictureObject(std::move(badgeName), button, "ui/badge",
                                           {side * 0.36f, side * 0.36f}, {34.0f, 34.0f});
    Label& count =
        kit_.Text(std::move(countName), badge, {0.0f, 1.0f}, {34.0f, 34.0f}, "0", 20.0f, palette::kLightText, true);
    GreyWhenSpent& grey = button.AddComponent<GreyWhenSpent>();
    grey.game = game_;
    grey.counter = counter;
    grey.disc = button.GetComponent<Image>();
    return count;
  }

  static void Bind(GameObject& object, std::function<void()> handler) {
    ButtonDip* dip = &object.AddComponent<ButtonDip>();
    Button& button = object.AddComponent<Button>();
    button.thumbSized = true;
    button.onClick = [dip, handler = std::move(handler)] {
      dip->Play();
      handler();
    };
  }

  // A picture tile like the board's, as a decoration, its picture made at the large size it shows.
  GameObject& DecorTile(std::string name, GameObject& parent, Vec2 position, float side, float tilt, int picture) {
    GameObject& tile = kit_.PictureObject(std::move(name), parent, "tile/face", position, {side, side});
    tile.rotation = tilt;
    kit_.PictureObject("Picture", tile, LargeTileSpriteName(picture), {-side * 0.04f, side * 0.04f}, {side * 0.8f, side * 0.8f});
    return tile;
  }

  // Registers `object` as carrying its own decoration: it starts where the scene put it every time.
  template <class Decoration>
  Decoration& Decorate(GameObject& object) {
    object.AddComponent<RestPose>();
    decorations_.push_back(object.ref());
    return object.AddComponent<Decoration>();
  }

  void Turn(GameObject& object, float seconds) {
    LeanRotator& rotator = Decorate<LeanRotator>(object);
    rotator.rotateObject = object.ref();
    rotator.rotateVector = BACK;
    rotator.amount = 360.0f;
    rotator.time = seconds;
    rotator.repeatTimes = -1;
  }

  void Blink(GameObject& object, float lowAlpha, float seconds) {
    LeanBlink& blink = Decorate<LeanBlink>(object);
    blink.blinkObject = object.GetComponent<Image>();
    blink.lowAlpha = lowAlpha;
    blink.time = seconds;
    blink.repeatTimes = -1;
    blink.pingpong = true;
  }

  void BuildMainMenu(GameObject& canvas) {
    MenuController* menu = menu_;
    GameObject& root = kit_.Filling("MainMenu", canvas, true);

    // Only small things move on the menu: it may sit idle for long, and every frame in which something
    // moves is drawn again.
    kit_.Text("MenuTitle", root, {0.0f, 196.0f}, {760.0f, 140.0f}, "TwinPath", 116.0f, palette::kLightText, true);
    kit_.Text("MenuTagline", root, {0.0f, 112.0f}, {760.0f, 40.0f}, words_.Say("join the pairs, clear the board"), 28.0f,
              palette::kSoftText);
    // Beside the title, closer to it on a narrow canvas.
    kit_.Anchored(DecorTile("MenuTileLeft", root, {-420.0f, 196.0f}, 118.0f, 9.0f, kMenuTilePicture),
                  AnchorPlacement::At(kMiddle, {-420.0f, 196.0f}))
        .narrow = AnchorPlacement::At(kMiddle, {-350.0f, 196.0f});
    kit_.Anchored(DecorTile("MenuTileRight", root, {420.0f, 196.0f}, 118.0f, -9.0f, kMenuTilePicture),
                  AnchorPlacement::At(kMiddle, {420.0f, 196.0f}))
        .narrow = AnchorPlacement::At(kMiddle, {350.0f, 196.0f});
    Blink(kit_.PictureObject("MenuSparkleLeft", root, "deco/sparkle", {-300.0f, 292.0f}, {48.0f, 48.0f}), 0.15f,
          1.3f);
    Blink(kit_.PictureObject("MenuSparkleRight", root, "deco/sparkle", {322.0f, 128.0f}, {40.0f, 40.0f}), 0.1f,
          1.7f);
    GameObject& star = kit_.PictureObject("MenuStar", root, "deco/star", {-548.0f, 292.0f}, {36.0f, 36.0f});
    kit_.Anchored(star, AnchorPlacement::At(kLeftMiddle, {92.0f, 292.0f}));
    Turn(star, 4.0f);

    AddPill("PlayButton", root, {0.0f, 40.0f}, kPillSize, words_.Say("Play"), "icon/play", ButtonStyle::Primary,
            [menu] { menu->StartGame(); });
    AddPill("TimerButton", root, {0.0f, -52.0f}, kPillSize, words_.Say("Timer"), "icon/timer", ButtonStyle::Primary,
            [menu] { menu->StartGameTimer(); });
    AddPill("DailyButton", root, {0.0f, -144.0f}, kPillSize, words_.Say("Daily"), "icon/daily", ButtonStyle::Primary,
            [menu] { menu->StartDaily(); });
    GameObject& resume = AddPill("ContinueButton", root, {0.0f, -236.0f}, kPillSize, words_.Say("Continue"), "icon/continue",
                                 ButtonStyle::Secondary, [menu] { menu->ContinueSavedGame(); });
    Label& keys = kit_.Text("MenuKeys", root, {-300.0f, -318.0f}, {640.0f, 30.0f},
                            words_.Say("Keys: arrows + Enter, Tab, H hint, S shuffle, A auto, Z undo, P pause"), 18.0f,
                            palette::kSoftText);
    KeyHints& hints = kit_.Object("KeyHints", nullptr, {}, {}).AddComponent<KeyHints>();
    hints.services = platform_.services();
    hints.hint = keys.gameObject().ref();
    // Larger on a phone (the text floor): further from the corner's buttons.
    kit_.Anchored(keys.gameObject(), AnchorPlacement::At(kLeftMiddle, {340.0f, -318.0f}),
                  AnchorPlacement::At(kLeftMiddle, {430.0f, -318.0f}));
    kit_.Anchored(AddRound(ScenePath("MainMenu", "StatsButton"), root, {372.0f, -296.0f}, 72.0f, "icon/stats", "",
                           [menu] { menu->popupStats->SetActive(true); }),
                  AnchorPlacement::At(kRightMiddle, {-268.0f, -296.0f}))
        .narrow = AnchorPlacement::At(kRightMiddle, {-268.0f, kNarrowCornerY});
    kit_.Anchored(AddRound(ScenePath("MainMenu", "RateButton"), root, {468.0f, -296.0f}, 72.0f, "icon/rate", "",
                           [menu] { menu->ShowPopupRate(); }),
                  AnchorPlacement::At(kRightMiddle, {-172.0f, -296.0f}))
        .narrow = AnchorPlacement::At(kRightMiddle, {-172.0f, kNarrowCornerY});
    menu_->mainMenu = &root;
    menu_->continueButton = &resume;
    BuildSettings(root);
    BuildStatistics(root);
  }

  // The sound and music switches, on a screen of the main menu (so that leaving the menu hides it too).
  void BuildSettings(GameObject& mainMenu) {
    GameObject& screen = Popup("PopupSettings", mainMenu, words_.Say("Settings"), {1000.0f, 640.0f});
    GameObject& card = *screen.children().back();
    menu_->popupSettings = &screen;
    // Sets the switches from the buses every time the screen is shown.
    GameAudioSetting& setting = screen.AddComponent<GameAudioSetting>();
    GameAudioSetting* listener = &setting;
    setting.SoundToggles.emplace_back(AddSwitch(ScenePath("PopupSettings", "SoundToggle"), card, 0, words_.Say("Sound"),
                                                "icon/sound", [listener](bool on) { listener->SetSFXEnable(on); }));
    setting.MusicToggles.emplace_back(AddSwitch(ScenePath("PopupSettings", "MusicToggle"), card, 1, words_.Say("Music"),
                                                "icon/music", [listener](bool on) { listener->SetBGMEnable(on); }));
    // The player aids' switches; BuildBoard hands them the board.
    PlayerAidSettings* aids = aids_ = &screen.AddComponent<PlayerAidSettings>();
    aids->prefs = &platform_.prefs();
    aids->smartHintsToggle = AddSwitch(ScenePath("PopupSettings", "SmartHintsToggle"), card, 2, words_.Say("Smart hints"),
                                       "icon/hint", [aids](bool on) { aids->SetSmartHints(on); });
    aids->fairDealsToggle = AddSwitch(ScenePath("PopupSettings", "FairDealsToggle"), card, 3, words_.Say("Fair deals"),
                                      "icon/shuffle", [aids](bool on) { aids->SetFairDeals(on); });
    // What each aid does, one line under its switch, softer than the caption.
    SettingsNote(ScenePath("PopupSettings", "SmartHintsNote"), card, 2, 0, SmartHintsNoteWords());
    SettingsNote(ScenePath("PopupSettings", "FairDealsNote"), card, 3, 0, FairDealsNoteWords());
    aids->showFailReasonsToggle =
        AddSwitch(ScenePath("PopupSettings", "ShowWhyToggle"), card, 4, words_.Say("Show why"), "icon/why",
                  [aids](bool on) { aids->SetShowFailReasons(on); });
    // What makes the game easier to take in, in a second column.
    ComfortSettings* comfort = &screen.AddComponent<ComfortSettings>();
    comfort->services = platform_.services();
    comfort->reducedMotionToggle =
        AddSwitch(ScenePath("PopupSettings", "ReducedMotionToggle"), card, 0, words_.Say("Reduced motion"),
                  "icon/pause", [comfort](bool on) { comfort->SetReducedMotion(on); }, 1);
    comfort->relaxedTimerToggle =
        AddSwitch(ScenePath("PopupSettings", "RelaxedTimerToggle"), card, 1, words_.Say("Relaxed timer"),
                  "icon/timer", [comfort](bool on) { comfort->SetRelaxedTimer(on); }, 1);
    comfort->highContrastToggle =
        AddSwitch(ScenePath("PopupSettings", "HighContrastToggle"), card, 2, words_.Say("High contrast"),
                  "icon/settings", [comfort](bool on) { comfort->SetHighContrast(on); }, 1);
    SettingsNote(ScenePath("PopupSettings", "RelaxedTimerNote"), card, 1, 1,
                 words_.Say("Twice the time in new timer games"));
    BuildLanguagePicker(screen, card);
    kit_.Anchored(AddPill(ScenePath("PopupSettings", "CloseButton"), card, {0.0f, -240.0f}, kCardButtonSize, words_.Say("Done"),
                          "", ButtonStyle::Primary, [&screen] { screen.SetActive(false); }),
                  AnchorPlacement::At(kMiddle, {0.0f, -240.0f}), AnchorPlacement::At(kMiddle, {0.0f, -256.0f}));
    kit_.Anchored(AddRound(ScenePath("MainMenu", "SettingsButton"), mainMenu, {564.0f, -296.0f}, 72.0f,
                           "icon/settings", "", [&screen] { screen.SetActive(true); }),
                  AnchorPlacement::At(kRightMiddle, {-76.0f, -296.0f}))
        .narrow = AnchorPlacement::At(kRightMiddle, {-76.0f, kNarrowCornerY});
    // Over every button of the menu, its own opener included.
    screen.SetAsLastSibling();
  }

  // Under the right column's switches: the language, its own name on the button, which moves on to
  // the next one; the note under it says what the choice is, or when it applies.
  void BuildLanguagePicker(GameObject& screen, GameObject& card) {
    LanguagePicker& picker = screen.AddComponent<LanguagePicker>();
    picker.prefs = &platform_.prefs();
    if (const std::vector<LanguageOption>* languages = platform_.services().languages) picker.options = *languages;
    LanguagePicker* shown = &picker;
    constexpr int kRow = 3;
    constexpr Vec2 kButton{300.0f, 64.0f};
    constexpr float kNoteBelow = 46.0f;
    const float x = kSettingsColumnX[1];
    GameObject& button = AddPill(ScenePath("PopupSettings", "LanguageButton"), card, {x, SettingsRowY(kRow)}, kButton,
                                 words_.Say("As the system"), "", ButtonStyle::Secondary, [shown] { shown->Next(); });
    kit_.Anchored(button, AnchorPlacement::At(kMiddle, {x, SettingsRowY(kRow)}),
                  AnchorPlacement::At(kMiddle, {x, PhoneSettingsRowY(kRow)}));
    GameObject& caption = *button.children().front();
    caption.size.x = kButton.x - 24.0f;  // no icon: the whole pill is the caption's
    picker.caption = caption.GetComponent<Label>();
    picker.caption->fontSize = 26.0f;
    constexpr Color kNoteText{0.30f, 0.40f, 0.45f, 1.0f};
    Label& note = kit_.Text(ScenePath("PopupSettings", "LanguageNote"), card, {x, SettingsRowY(kRow) - kNoteBelow},
                            {400.0f, 22.0f}, words_.Say("Language"), 17.0f, kNoteText);
    kit_.Anchored(note.gameObject(), AnchorPlacement::At(kMiddle, {x, SettingsRowY(kRow) - kNoteBelow}),
                  AnchorPlacement::At(kMiddle, {x, PhoneSettingsRowY(kRow) - kNoteBelow}));
    picker.note = &note;
  }

  // What the preferences store could not do, told once over the main menu (and over its screens).
  void BuildStoreNotice(GameObject& mainMenu) {
    const Vec2 cardSize{980.0f, 380.0f};
    GameObject& screen = Popup("PopupStoreNotice", mainMenu, "", cardSize);
    GameObject& card = CardOf(screen);
    StoreNotice& notice = mainMenu.AddComponent<StoreNotice>();
    notice.prefs = &platform_.prefs();
    notice.popup = screen.ref();
    notice.title = *card.children().front()->GetComponent<Label>();
    notice.line = kit_.Text(ScenePath("PopupStoreNotice", "Line"), card, {0.0f, 36.0f}, {cardSize.x - 60.0f, 36.0f},
                            "", 26.0f, palette::kDarkText);
    notice.where = kit_.Text(ScenePath("PopupStoreNotice", "Where"), card, {0.0f, -12.0f},
                             {cardSize.x - 60.0f, 32.0f}, "", 22.0f, palette::kDarkText, true);
    StoreNotice* shown = &notice;
    AddPill(ScenePath("PopupStoreNotice", "OkButton"), card, {0.0f, -116.0f}, kCardButtonSize, words_.Say("OK"), "",
            ButtonStyle::Primary, [shown] { shown->Dismiss(); });
    menu_->popupStoreNotice = &screen;
  }

  // The statistics screen: a tab per mode, the figures on the left, the levels in the middle, the ten
  // best games on the right; "Copy result" under the daily tab.
  void BuildStatistics(GameObject& mainMenu) {
    const Vec2 cardSize{1180.0f, 690.0f};
    GameObject& screen = Popup("PopupStats", mainMenu, words_.Say("Statistics"), cardSize);
    GameObject& card = CardOf(screen);
    menu_->popupStats = &screen;
    StatisticsScreen& stats = screen.AddComponent<StatisticsScreen>();
    stats.services = platform_.services();
    StatisticsScreen* shown = &stats;
    const Vec2 tabSize{200.0f, 60.0f};
    float tabX = -330.0f;
    for (RecordMode mode : kRecordModes) {
      const std::string name(RecordModeName(mode));
      GameObject& tab = AddPill(ScenePath("PopupStats", name + "Tab"), card, {tabX, 210.0f}, tabSize, RecordModeWords(mode), "",
                                ButtonStyle::Secondary, [shown, mode] { shown->ShowMode(mode); });
      // The selected tab is a filled pill, which the focus ring around it leaves plain to see.
      stats.tabMarks.push_back(&kit_.PictureObject(ScenePath(name + "Tab", "Mark"), tab, "ui/pill", {}, tabSize));
      GameObject& caption = *tab.children().front();
      caption.SetAsLastSibling();
      caption.size.x = tabSize.x - 24.0f;  // no icon: the whole pill is the caption's
      stats.tabCaptions.push_back(caption.GetComponent<Label>());
      tabX += 220.0f;
    }
    const auto text = [this, &card](std::string name, Vec2 at, float width, std::string value, float size,
                                    TextAlign align, bool bold = false) -> Label& {
      Label& label = kit_.Text(std::move(name), card, at, {width, size + 6.0f}, std::move(value), size,
                               palette::kDarkText, bold);
      label.align = align;
      return label;
    };
    // On a phone's screen the text floor makes the figures larger: the columns move apart.
    const auto phoneColumn = [this](Label& label, float x, float width) {
      GameObject& object = label.gameObject();
      AnchorPlacement phone = AnchorPlacement::At(kMiddle, {x, object.anchoredPosition.y});
      phone.size = Vec2{width, object.size.y};
      AnchorPlacement desktop = AnchorPlacement::At(kMiddle, object.anchoredPosition);
      desktop.size = object.size;
      kit_.Anchored(object, desktop, phone);
    };
    // The figures.
    constexpr std::string_view captions[StatisticsScreen::kSummaryRows] = {
        WordKey("Played"),     WordKey("Won"),           WordKey("Best score"),
        WordKey("Best level"), WordKey("Wins in a row"), WordKey("Best wins in a row")};
    for (int i = 0; i < StatisticsScreen::kSummaryRows; ++i) {
      const float y = 140.0f - 46.0f * static_cast<float>(i);
      Label& caption = text(ScenePath("PopupStats", "Caption" + std::to_string(i)), {-400.0f, y}, 240.0f,
                            words_.Say(captions[i]), 24.0f, TextAlign::Left);
      phoneColumn(caption, -430.0f, 240.0f);
      if (i == 4) stats.streakCaption = &caption;
      if (i == 5) stats.bestStreakCaption = &caption;
      stats.summary.push_back(&text(ScenePath("PopupStats", "Value" + std::to_string(i)), {-230.0f, y}, 100.0f, "0",
                                    26.0f, TextAlign::Right, true));
      phoneColumn(*stats.summary.back(), -250.0f, 100.0f);
    }
    // The levels: number, share cleared, mean time, each column right-aligned under its heading.
    const float levelColumns[3] = {-160.0f, -20.0f, 120.0f};
    const float phoneLevelColumns[3] = {-180.0f, -50.0f, 100.0f};
    constexpr std::string_view levelHeadings[3] = {WordKey("Level"), WordKey("Cleared"), WordKey("Mean time")};
    for (int c = 0; c < 3; ++c) {
      phoneColumn(text(ScenePath("PopupStats", std::string("LevelHeading") + std::to_string(c)),
                       {levelColumns[c] - 20.0f, 150.0f}, 140.0f, words_.Say(levelHeadings[c]), 20.0f, TextAlign::Right, true),
                  phoneLevelColumns[c] - 20.0f, 140.0f);
    }
    for (int i = 0; i < Statistics::kLevels; ++i) {
      const float y = 122.0f - 28.0f * static_cast<float>(i);
      const std::string row = std::to_string(i + 1);
      phoneColumn(text(ScenePath("PopupStats", "Level" + row), {levelColumns[0], y}, 100.0f, row, 22.0f,
                       TextAlign::Right),
                  phoneLevelColumns[0], 100.0f);
      stats.levelShares.push_back(
          &text(ScenePath("PopupStats", "Share" + row), {levelColumns[1], y}, 100.0f, "-", 22.0f, TextAlign::Right, true));
      phoneColumn(*stats.levelShares.back(), phoneLevelColumns[1], 100.0f);
      stats.levelTimes.push_back(
          &text(ScenePath("PopupStats", "Time" + row), {levelColumns[2], y}, 100.0f, "-", 22.0f, TextAlign::Right));
      phoneColumn(*stats.levelTimes.back(), phoneLevelColumns[2], 100.0f);
    }
    // The ten best: place, score, level reached, date; clear of the card's right edge.
    phoneColumn(text(ScenePath("PopupStats", "TableHeader"), {380.0f, 150.0f}, 340.0f, words_.Say("Best ten"), 20.0f,
                     TextAlign::Center, true),
                390.0f, 340.0f);
    for (std::size_t i = 0; i < HighScoreTable::kSize; ++i) {
      const float y = 118.0f - 36.0f * static_cast<float>(i);
      const std::string row = std::to_string(i + 1);
      phoneColumn(text(ScenePath("PopupStats", "Place" + row), {205.0f, y}, 50.0f, words_.Say("{n}.", {{"n", static_cast<int>(i + 1)}}), 24.0f, TextAlign::Right),
                  190.0f, 50.0f);
      stats.tableScores.push_back(
          &text(ScenePath("PopupStats", "Score" + row), {290.0f, y}, 100.0f, "-", 24.0f, TextAlign::Right, true));
      phoneColumn(*stats.tableScores.back(), 270.0f, 100.0f);
      stats.tableLevels.push_back(
          &text(ScenePath("PopupStats", "Reached" + row), {400.0f, y}, 100.0f, "", 22.0f, TextAlign::Left));
      phoneColumn(*stats.tableLevels.back(), 390.0f, 110.0f);
      stats.tableDates.push_back(
          &text(ScenePath("PopupStats", "Date" + row), {505.0f, y}, 130.0f, "", 22.0f, TextAlign::Left));
      phoneColumn(*stats.tableDates.back(), 522.0f, 136.0f);
    }
    stats.copyButton = &AddPill(ScenePath("PopupStats", "CopyButton"), card, {-340.0f, -270.0f}, {300.0f, 64.0f},
                                words_.Say("Copy result"), "icon/copy", ButtonStyle::Secondary, [shown] { shown->CopyResultButton(); });
    stats.copyNote = &text(ScenePath("PopupStats", "CopyNote"), {-340.0f, -220.0f}, 300.0f, "", 20.0f,
                           TextAlign::Center);
    AddPill(ScenePath("PopupStats", "CloseButton"), card, {0.0f, -270.0f}, {300.0f, 64.0f}, words_.Say("Done"), "",
            ButtonStyle::Primary, [&screen] { screen.SetActive(false); });
    stats.shareButton = &AddPill(ScenePath("PopupStats", "ShareButton"), card, {340.0f, -270.0f}, {300.0f, 64.0f},
                                 words_.Say("Share"), "", ButtonStyle::Secondary, [shown] { shown->ShareResultButton(); });
    screen.SetAsLastSibling();
  }

  // An on/off switch in row `row` with an icon and a caption: pressing it, or its caption, flips the
  // switch and tells `onChange` the new state.
  // The centre of a settings row, on a wide screen and on a phone's.
  static float SettingsRowY(int row) { return 180.0f - kSettingsRowGap * static_cast<float>(row); }
  static float PhoneSettingsRowY(int row) { return 196.0f - kPhoneSettingsRowGap * static_cast<float>(row); }

  // One line under the switch of `row` in `column`, softer than its caption.
  void SettingsNote(std::string name, GameObject& card, int row, int column, std::string words) {
    constexpr Color kNoteText{0.30f, 0.40f, 0.45f, 1.0f};
    constexpr float kBelow = 33.0f;
    const float x = kSettingsColumnX[column];
    Label& note = kit_.Text(std::move(name), card, {x, SettingsRowY(row) - kBelow}, {400.0f, 22.0f},
                            std::move(words), 17.0f, kNoteText);
    kit_.Anchored(note.gameObject(), AnchorPlacement::At(kMiddle, {x, SettingsRowY(row) - kBelow}),
                  AnchorPlacement::At(kMiddle, {x, PhoneSettingsRowY(row) - kBelow}));
  }

  // A switch on the settings card, in `column` 0 (left) or 1 (right).
  CustomToggle& AddSwitch(const std::string& name, GameObject& card, int row, std::string caption,
                          std::string_view icon, std::function<void(bool)> onChange, int column = 0) {
    const float y = SettingsRowY(row);
    const float phoneY = PhoneSettingsRowY(row);
    const float columnX = kSettingsColumnX[column];
    const auto inRow = [&](GameObject& piece) {
      const float x = piece.anchoredPosition.x;
      kit_.Anchored(piece, AnchorPlacement::At(kMiddle, {x, y}), AnchorPlacement::At(kMiddle, {x, phoneY}));
    };
    inRow(kit_.PictureObject(ScenePath(name, "Icon"), card, icon, {columnX - 170.0f, y}, {44.0f, 44.0f},
                             palette::kDarkText));
    // From beside the icon to the switch; a longer caption (a translation) is drawn smaller.
    constexpr float kCaptionWidth = 220.0f;
    const float captionSize = FitFontSize(caption, kCaptionWidth, 32.0f, 20.0f);
    Label& text = kit_.Text(ScenePath(name, "Caption"), card, {columnX - 30.0f, y}, {kCaptionWidth, 60.0f},
                            std::move(caption), captionSize, palette::kDarkText, true);
    text.align = TextAlign::Left;
    inRow(text.gameObject());
    const Vec2 size{104.0f, 56.0f};
    GameObject& object = kit_.Object(name, &card, {columnX + 150.0f, y}, size);
    inRow(object);
    CustomToggle& toggle = object.AddComponent<CustomToggle>();
    GameObject& on = kit_.PictureObject(ScenePath(name, "On"), object, "ui/switch_on", {}, size);
    GameObject& off = kit_.PictureObject(ScenePath(name, "Off"), object, "ui/switch_off", {}, size);
    off.SetActive(false);
    toggle.toggleState = true;
    toggle.OnGroup = on.ref();
    toggle.OffGroup = off.ref();
    toggle.toggleDelegate.Add(std::move(onChange));
    CustomToggle* pressed = &toggle;
    Bind(object, [pressed] { pressed->Toggle(); });
    // The whole row takes the tap: from the icon's left edge to the switch's right edge.
    const float rowLeft = -170.0f - 22.0f - 150.0f;
    object.GetComponent<Button>()->hitArea = RectGeometry{rowLeft, -size.y * 0.5f, size.x * 0.5f - rowLeft, size.y};
    return toggle;
  }

  void BuildGameUI(GameObject& canvas) {
    MenuController* menu = menu_;
    GameObject& root = kit_.Filling("GameUI", canvas, true);
    menu_->gameUI = &root;
    // Built where the present screen puts them; GameLayoutView moves them on every change of shape.
    const GameLayout at = GameLayout::For(kit_.engine().screen());
    BuildTopBar(root, at);

    GameObject& hint = AddRound("HintButton", root, at.hint, kRoundSide, "icon/hint", words_.Say("Hint"),
                                [menu] { menu->HintButton(); });
    menu_->textHintCount = &AddBadge("HintBadge", "HintCount", hint, GreyWhenSpent::Counter::Hints);
    GameObject& shuffle = AddRound("ShuffleButton", root, at.shuffle, kRoundSide, "icon/shuffle", words_.Say("Shuffle"),
                                   [menu] { menu->ShuffleButton(); });
    menu_->textShuffleCount = &AddBadge("ShuffleBadge", "ShuffleCount", shuffle, GreyWhenSpent::Counter::Shuffles);
    AddRound("AutoButton", root, at.autoMatch, kRoundSide, "icon/auto", words_.Say("Auto"), [menu] { menu->AutoMatchButton(); });
    GameObject& undo = AddRound("UndoButton", root, at.undo, kRoundSide, "icon/undo", words_.Say("Undo"),
                                [menu] { menu->UndoButton(); });
    menu_->textUndoCount = &AddBadge("UndoBadge", "UndoCount", undo, GreyWhenSpent::Counter::Undos);

    BuildBoard(root, at);
    // Under the board, where it takes nothing from play.
    Label& notice = kit_.Text("DeadEndNotice", root, at.notice, {at.noticeWidth, 30.0f},
                              words_.Say("No way through any more: a shuffle will be needed"), 22.0f, palette::kGold, true);
    notice.gameObject().SetActive(false);
    board_->deadEndNotice = notice.gameObject().ref();
  }

  void BuildTopBar(GameObject& gameUI, const GameLayout& at) {
    MenuController* menu = menu_;
    kit_.PictureObject("TopBar", gameUI, "ui/white", at.groundCentre, at.groundSize, kTopBarTint);
    Label& level = kit_.Text("LevelLabel", gameUI, at.level, {at.levelWidth, 56.0f}, LevelWords(1), 38.0f,
                             palette::kLightText, true);
    level.align = TextAlign::Left;
    menu_->textLevel = &level;
    // Over the level's number in a daily deal, as "SCORE" is over the score; it moves with the level.
    Label& daily = kit_.Text("DailyCaption", level.gameObject(), {0.0f, 27.0f}, {at.levelWidth, 18.0f}, "", 16.0f,
                             palette::kGold, true);
    daily.align = TextAlign::Left;
    menu_->textDaily = &daily;
    kit_.Text("ScoreCaption", gameUI, at.scoreCaption, {200.0f, 22.0f}, words_.Say("SCORE"), 18.0f, palette::kSoftText, true);
    Label& score = kit_.Text("ScoreLabel", gameUI, at.score, {240.0f, 48.0f}, "0", 42.0f, palette::kLightText, true);
    menu_->textScore = &score;
    ScorePunch& punch = score.gameObject().AddComponent<ScorePunch>();
    punch.label = score;
    punch.game = game_;

    GameObject& border =
        kit_.PictureObject("TimeBarBorder", gameUI, "ui/bar_track", at.timeBar, {at.timeBarWidth, 22.0f});
    GameObject& fill = kit_.PictureObject("TimeBar", border, "ui/bar_fill", {}, {at.timeBarWidth - 4.0f, 20.0f});
    Image& time = *fill.GetComponent<Image>();
    time.fillMethod = FillMethod::LeftToRight;
    time.color = TimeBarColour::kPlenty;
    TimeBarColour& colour = fill.AddComponent<TimeBarColour>();
    colour.bar = time;
    colour.fullSeconds = [game = game_] { return game->mode().secondsPerLevel(); };
    menu_->timeBarBorder = &border;
    menu_->timeBar = &time;

    AddRound("PauseButton", gameUI, at.pause, GameLayout::kPauseSide, "icon/pause", "",
             [menu] { menu->PauseButton(); });
  }

  // The in-game screen follows the screen's shape; the pieces that other builders added are found by name.
  void BuildLayout() {
    GameLayoutView& view = menu_->gameUI->AddComponent<GameLayoutView>();
    const auto named = [this](std::string_view name) {
      GameObject* object = kit_.engine().FindObject(name);
      return object != nullptr ? object->ref() : ObjectRef{};
    };
    view.board = board_->gameObject().ref();
    view.topBar = named("TopBar");
    view.level = named("LevelLabel");
    view.dailyCaption = named("DailyCaption");
    view.ruleIcon = named("RuleIcon");
    view.scoreCaption = named("ScoreCaption");
    view.score = named("ScoreLabel");
    view.timeBar = menu_->timeBarBorder->ref();
    view.timeLeft = named("TimeLeft");
    view.pause = named("PauseButton");
    view.hint = named("HintButton");
    view.shuffle = named("ShuffleButton");
    view.autoMatch = named("AutoButton");
    view.undo = named("UndoButton");
    view.notice = board_->deadEndNotice;
    view.RaiseColumn();
  }

  void BuildBoard(GameObject& gameUI, const GameLayout& at) {
    GameObject& boardObject = kit_.Object("Board", &gameUI, at.boardCentre, kPanelSize);
    boardObject.localScale = {at.boardScale(), at.boardScale(), 1.0f};
    kit_.Picture(boardObject, "ui/board");
    Board& board = boardObject.AddComponent<Board>();
    board.randomSource = &platform_.random();
    board.logSink = &platform_.log();
    GameObject& tiles = kit_.Object("Tiles", &boardObject, {}, kBoardSize);
    tiles.SetCachedLayer(true);  // the board's still tiles are drawn once, what moves over them
    // After the tiles' container, so the connection bars are drawn over every tile whatever order the
    // layouts give the tiles.
    GameObject& lineLayer = kit_.Object("LineLayer", &boardObject, {}, kBoardSize);
    for (int i = 0; i < kLineImages; ++i) {
      GameObject& line =
          kit_.PictureObject("Line" + std::to_string(i), lineLayer, "ui/line", {}, {kLineHeight, kLineHeight});
      line.pivot = {0.0f, 0.5f};
      line.SetActive(false);
      board.lineRenderer.emplace_back(line.GetComponent<Image>());
    }
    BuildFailReason(board, lineLayer);
    GameObject& cursor = kit_.PictureObject("Cursor", boardObject, "ui/cursor", {}, {kCell, kCell});
    cursor.SetActive(false);
    cursor_ = &cursor;

    TileArt art = TileArtFrom(platform_.assets());
    board.gameController = game_;
    board.spriteLibrary = art.pictures;
    board.boxTemplate = MakeTileTemplate({art.frameNormal, art.frameSelected, art.frameHint});
    board.boardTransform = &tiles;
    game_->gameBoard = &board;
    aids_->board = &board;
    board_ = &board;

    tileLooks_ = &tiles.AddComponent<TileLooks>();
    tileLooks_->tiles = tiles.ref();
    tileLooks_->selectedLook = art.frameSelected;
    tileLooks_->hintLook = art.frameHint;
    tileLooks_->placeOf = [](const GameObject& tile) -> long long {
      const Box* box = tile.GetComponent<Box>();
      if (box == nullptr || box->isDestroyed || box->isCleared) return -1;
      return box->sortOrder;
    };
    // The high-contrast look: a plain backdrop and strongly edged tiles.
    // On the backdrop, which is always shown: the menus get the plain backdrop too.
    if (GameObject* backdrop = kit_.engine().FindObject("Background")) {
      HighContrastLook& contrast = backdrop->AddComponent<HighContrastLook>();
      contrast.tiles = tiles.ref();
      contrast.edge = platform_.assets().GetSprite("tile/edge");
      contrast.plain = platform_.assets().GetSprite("ui/white");
      contrast.backdrop = backdrop->GetComponent<Image>();
    }
    TileMotion& motion = boardObject.AddComponent<TileMotion>();
    motion.board = &board;
    // With reduced motion, the outline of a tile that jumped to its cell.
    motion.movedMark = RoundedRing(8.0f, 4.0f, 2.0f);
    BuildDealingNotice(board, boardObject);
  }

  // "Dealing..." in the middle of the empty board while a long deal is drawn over several frames.
  void BuildDealingNotice(Board& board, GameObject& boardObject) {
    board.dealsInSlices = dealsInSlices_;
    board.dealSliceWork = dealsInSlices_ ? Board::kDealSliceWork : 0;
    Label& text = kit_.Text("DealingNotice", boardObject, {}, {kBoardSize.x, 60.0f}, words_.Say("Dealing..."), 40.0f,
                            palette::kSoftText, true);
    text.gameObject().SetActive(false);
    DealingNotice& notice = boardObject.AddComponent<DealingNotice>();
    notice.board = &board;
    notice.notice = text.gameObject().ref();
  }

  // The reason a pair fails, over the tiles: a faint route, a mark on every tile in its way, and the
  // note for a pair that would need a third turn.
  void BuildFailReason(Board& board, GameObject& layer) {
    for (int i = 0; i < kFailRouteBars; ++i) {
      GameObject& bar = kit_.PictureObject("FailRoute" + std::to_string(i), layer, "ui/line", {},
                                           {kLineHeight, kLineHeight}, kFailRouteTint);
      bar.pivot = {0.0f, 0.5f};
      bar.SetActive(false);
      board.failRouteBars.emplace_back(bar.GetComponent<Image>());
    }
    for (int i = 0; i < kBlockerMarks; ++i) {
      GameObject& mark =
          kit_.PictureObject("Blocker" + std::to_string(i), layer, "ui/blocker", {}, {kCell, kCell});
      mark.SetActive(false);
      board.blockerMarks.emplace_back(mark.GetComponent<Image>());
    }
    GameObject& note = kit_.PictureObject("FailReasonNote", layer, "ui/pill", {}, {300.0f, 56.0f}, kNoteTint);
    kit_.Text("Caption", note, {}, {280.0f, 48.0f}, words_.Say("needs three turns"), 28.0f, palette::kLightText, true);
    note.SetActive(false);
    board.failReasonNote = note.ref();
  }

  // A hidden full-screen dim that takes every tap, with a white card "Panel" (the card's last child of
  // the popup) that grows in when the popup appears, and the card's title.
  GameObject& Popup(const std::string& name, GameObject& parent, std::string title, Vec2 cardSize) {
    GameObject& root = kit_.Filling(name, parent, false);
    // A card wider than a narrow screen is drawn smaller.
    root.AddComponent<FitContent>().content = cardSize;
    kit_.Picture(root, "ui/white", palette::kDim, true);
    GameObject& card = kit_.PictureObject("Panel", root, "ui/panel", {}, cardSize);
    kit_.Text("Title", card, {0.0f, cardSize.y * 0.5f - 62.0f}, {cardSize.x - 40.0f, 64.0f}, std::move(title), 44.0f,
              palette::kDarkText, true);
    root.AddComponent<PopupScaleIn>().card = card.ref();
    root.SetActive(false);
    popups_.push_back(root.ref());
    return root;
  }

  static GameObject& CardOf(GameObject& popup) { return *popup.children().back(); }

  Label& ScoreLabel(const std::string& popup, GameObject& card, float y) {
    Label& label = kit_.Text(ScenePath(popup, "ScoreLabel"), card, {0.0f, y}, {460.0f, 48.0f}, ScoreWords(0), 36.0f,
                             palette::kDarkText, true);
    menu_->textScores.push_back(&label);
    return label;
  }

  Label& HiScoreLabel(const std::string& popup, GameObject& card, float y) {
    Label& label = kit_.Text(ScenePath(popup, "HiScoreLabel"), card, {0.0f, y}, {460.0f, 40.0f}, HiScoreWords(0), 28.0f,
                             palette::kDarkText);
    menu_->textHighScores.push_back(&label);
    return label;
  }

  // A column of card buttons from `top` down, the first one primary.
  struct CardButton {
    std::string name;
    std::string caption;
    std::string_view icon;
    std::function<void()> handler;
  };
  void CardButtons(GameObject& card, float top, std::vector<CardButton> buttons) {
    float y = top;
    bool first = true;
    for (CardButton& b : buttons) {
      AddPill(std::move(b.name), card, {0.0f, y}, kCardButtonSize, std::move(b.caption), b.icon,
              first ? ButtonStyle::Primary : ButtonStyle::Secondary, std::move(b.handler));
      y -= kCardButtonSize.y + 16.0f;
      first = false;
    }
  }

  void BuildPopups(GameObject& canvas) {
    MenuController* menu = menu_;
    auto restart = [menu] { menu->RestartButton(); };
    auto mainMenu = [menu] { menu->MainMenuButton(); };

    menu_->popupPause = &Popup("PopupPause", canvas, words_.Say("Paused"), {520.0f, 400.0f});
    CardButtons(CardOf(*menu_->popupPause), 50.0f,
                {{"ResumeButton", words_.Say("Resume"), "icon/play", [menu] { menu->PauseButton(); }},
                 {ScenePath("PopupPause", "RestartButton"), words_.Say("Restart"), "icon/restart", restart},
                 {ScenePath("PopupPause", "MainMenuButton"), words_.Say("Main Menu"), "icon/home", mainMenu}});

    menu_->popupComplete = &Popup("PopupComplete", canvas, words_.Say("Level Complete!"), {540.0f, 380.0f});
    ScoreLabel("PopupComplete", CardOf(*menu_->popupComplete), 62.0f);
    CardButtons(CardOf(*menu_->popupComplete), -36.0f,
                {{"NextLevelButton", words_.Say("Next Level"), "icon/next", [menu] { menu->NextLevelButton(); }},
                 {ScenePath("PopupComplete", "MainMenuButton"), words_.Say("Main Menu"), "icon/home", mainMenu}});

    menu_->popupWin = &Popup("PopupWin", canvas, words_.Say("You Win!"), {540.0f, 420.0f});
    ScoreLabel("PopupWin", CardOf(*menu_->popupWin), 88.0f);
    HiScoreLabel("PopupWin", CardOf(*menu_->popupWin), 46.0f);
    CardButtons(CardOf(*menu_->popupWin), -44.0f,
                {{ScenePath("PopupWin", "RestartButton"), words_.Say("Play Again"), "icon/restart", restart},
                 {ScenePath("PopupWin", "MainMenuButton"), words_.Say("Main Menu"), "icon/home", mainMenu}});

    menu_->popupTimedOut = &Popup("PopupTimedOut", canvas, words_.Say("Time's Up!"), {540.0f, 420.0f});
    ScoreLabel("PopupTimedOut", CardOf(*menu_->popupTimedOut), 88.0f);
    HiScoreLabel("PopupTimedOut", CardOf(*menu_->popupTimedOut), 46.0f);
    CardButtons(CardOf(*menu_->popupTimedOut), -44.0f,
                {{ScenePath("PopupTimedOut", "RestartButton"), words_.Say("Try Again"), "icon/restart", restart},
                 {ScenePath("PopupTimedOut", "MainMenuButton"), words_.Say("Main Menu"), "icon/home", mainMenu}});

    menu_->popupNoShuffle = &Popup("PopupNoShuffle", canvas, words_.Say("No Moves Left"), {560.0f, 440.0f});
    GameObject& stuck = CardOf(*menu_->popupNoShuffle);
    ScoreLabel("PopupNoShuffle", stuck, 96.0f);
    HiScoreLabel("PopupNoShuffle", stuck, 52.0f);
    menu_->buttonWatchVideo = &AddPill("WatchVideoButton", stuck, {0.0f, -36.0f}, kCardButtonSize, words_.Say("Watch Video"),
                                       "icon/video", ButtonStyle::Primary, [menu] { menu->ViewVideoForMoreShuffle(); });
    const Vec2 half{226.0f, 72.0f};
    AddPill(ScenePath("PopupNoShuffle", "RestartButton"), stuck, {-122.0f, -126.0f}, half, words_.Say("Restart"), "icon/restart",
            ButtonStyle::Secondary, restart);
    AddPill(ScenePath("PopupNoShuffle", "QuitButton"), stuck, {122.0f, -126.0f}, half, words_.Say("Quit"), "icon/home",
            ButtonStyle::Secondary, [menu] { menu->QuitButton(); });

    menu_->popupRate = &Popup("PopupRate", canvas, words_.Say("Enjoying TwinPath?"), {560.0f, 400.0f});
    GameObject& rate = CardOf(*menu_->popupRate);
    menu_->rateMessage = &kit_.Text("Message", rate, {0.0f, 62.0f}, {500.0f, 64.0f},
                                    RateAskWords(), 26.0f, palette::kDarkText);
    CardButtons(rate, -36.0f,
                {{ScenePath("PopupRate", "RateButton"), words_.Say("Rate Us"), "icon/rate", [menu] { menu->RateButton(); }},
                 {ScenePath("PopupRate", "CloseButton"), words_.Say("Not Now"), "icon/close", [menu] { menu->CloseRateButton(); }}});

    // Over the main menu and the pause popup alike; the safe choice comes first, so it has the focus.
    menu_->confirm.popup = &Popup("PopupConfirm", canvas, words_.Say("Start a new game?"), {560.0f, 400.0f});
    GameObject& confirm = CardOf(*menu_->confirm.popup);
    menu_->confirm.title = confirm.children().front()->GetComponent<Label>();
    // Two lines: the question names the game it replaces.
    menu_->confirm.message = &kit_.Text("Message", confirm, {0.0f, 62.0f}, {500.0f, 64.0f},
                                        words_.Say("Your saved game will be replaced."), 24.0f, palette::kDarkText);
    CardButtons(confirm, -36.0f,
                {{ScenePath("PopupConfirm", "KeepButton"), words_.Say("Keep It"), "icon/continue", [menu] { menu->KeepGameButton(); }},
                 {ScenePath("PopupConfirm", "NewGameButton"), words_.Say("New Game"), "icon/restart",
                  [menu] { menu->ConfirmNewGameButton(); }}});
    menu_->confirm.yesCaption = confirm.children().back()->children().back()->GetComponent<Label>();
  }

  void BuildKeyboard(GameObject& canvas) {
    // A root of its own, raised over every popup and ad while it shows.
    GameObject& ring = kit_.Object("FocusRing", nullptr, {}, {});
    Image& outline = ring.AddComponent<Image>();
    outline.sprite = RoundedRing(kRingRadius, kRingStroke, 2.0f);
    outline.color = palette::kGold;
    outline.raycastTarget = false;
    ring.SetActive(false);
    KeyboardPlay& keys = kit_.Object("KeyboardPlay", nullptr, {}, {}).AddComponent<KeyboardPlay>();
    keys.input = &platform_.input();
    keys.board = board_;
    keys.cursor = cursor_->ref();
    // Around the tile's frame (116 % of a cell), so a selected tile's gold outline shows inside it.
    keys.cursorScale = 1.3f;
    GameController* game = game_;
    keys.onCursorMoved = [game](Point cell) { game->CursorMoved(cell); };
    keys.focusRing = ring.ref();
    keys.screens = canvas.ref();
    keys.pillRing = outline.sprite;
    // Square buttons are discs: their ring is a circle.
    keys.discRing = RoundedRing((kRoundSide + 2.0f * keys.ringMargin) * 0.5f, kRingStroke, 2.0f);
    auto named = [this](std::string_view name) {
      GameObject* object = kit_.engine().FindObject(name);
      return object != nullptr ? object->ref() : ObjectRef{};
    };
    keys.shortcuts = {{Key::H, named("HintButton")},   {Key::S, named("ShuffleButton")},
                      {Key::A, named("AutoButton")},   {Key::Z, named("UndoButton")},
                      {Key::P, named("PauseButton")},
                      {Key::P, named("ResumeButton")}};
  }

  SceneKit kit_;
  Platform& platform_;
  const Words& words_;  // every text the scene writes is the catalog's
  GameController* game_ = nullptr;
  PlayerAidSettings* aids_ = nullptr;
  MenuController* menu_ = nullptr;
  Board* board_ = nullptr;
  bool dealsInSlices_ = false;
  GameObject* cursor_ = nullptr;
  TileLooks* tileLooks_ = nullptr;
  std::vector<ObjectRef> popups_;
  std::vector<ObjectRef> decorations_;
};

}  // namespace

std::string ScenePath(std::string_view popup, std::string_view role) {
  std::string path(popup);
  path += '/';
  path += role;
  return path;
}

TileArt TileArtFrom(Assets& assets) {
  TileArt art;
  for (int i = 0; i < kPictureCount; ++i) art.pictures.push_back(assets.GetSprite(TileName(i)));
  art.frameNormal = assets.GetSprite("tile/face");
  // The selected and hinted looks are overlays drawn over the face; a tile's frame shows one picture.
  art.frameSelected = LayeredOver(art.frameNormal, assets.GetSprite("tile/selected"));
  art.frameHint = LayeredOver(art.frameNormal, assets.GetSprite("tile/hint"));
  return art;
}

void BuildMainScene(Engine& engine, bool dealsInSlices) {
  SceneBuilder(engine, Platform::Current(), dealsInSlices).Build();
}

void RegisterMainScene(Engine& engine, bool dealsInSlices) {
  engine.RegisterScene(std::string(kMainSceneName),
                       [dealsInSlices](Engine& built) { BuildMainScene(built, dealsInSlices); });
}

}  // namespace twinpath
