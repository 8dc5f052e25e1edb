// The settings' Language choice: it walks the game's languages after "As the system", stores each
// under "KEY_LANGUAGE", says that it applies on the next start, and marks a language this machine
// cannot draw.
#include <gtest/gtest.h>

#include "app/scene_fixture.h"
#include "platform/language_choice.h"
#include "platform/language_names.h"

namespace twinpath {
namespace {

using testing::SceneRig;

class LanguagePickerSceneTest : public ::testing::Test, public SceneRig {
 protected:
  LanguagePickerSceneTest() {
    hp.UseWords(pseudo);
    // German and Japanese, on a machine without the CJK face.
    hp.UseLanguages(LanguageOptions({"de", "ja"}, false));
  }

  void OpenSettings() {
    Reload();
    ASSERT_TRUE(Click("MainMenu/SettingsButton"));
  }
  std::string Caption() { return hp.engine().FindObject("PopupSettings/LanguageButton")->children().front()->GetComponent<Label>()->text; }
  std::string Note() { return LabelText("PopupSettings/LanguageNote"); }
  std::string Stored() { return hp.prefs().GetString(kLanguageKey, "<unset>"); }

  const Words pseudo = Words::Pseudo();
};

TEST_F(LanguagePickerSceneTest, EachPressStoresTheNextLanguageAndSaysWhenItApplies) {
  OpenSettings();
  EXPECT_EQ(Caption(), pseudo.Say("As the system"));
  EXPECT_EQ(Note(), pseudo.Say("Language"));
  EXPECT_EQ(Stored(), "<unset>") << "opening the settings changes nothing";

  struct Step {
    const char* stored;
    std::string caption;
    std::string note;
  };
  const Step steps[] = {
      {"en", "English", pseudo.Say("Applies on the next start")},
      {"de", "Deutsch", pseudo.Say("Applies on the next start")},
      {"ja", "ja", pseudo.Say("needs fonts-noto-cjk")},  // its own name would not draw here
      {"", pseudo.Say("As the system"), pseudo.Say("Applies on the next start")},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.stored);
    ASSERT_TRUE(Click("PopupSettings/LanguageButton"));
    EXPECT_EQ(Stored(), step.stored);
    EXPECT_EQ(Caption(), step.caption);
    EXPECT_EQ(Note(), step.note);
  }
  EXPECT_EQ(LabelText("PopupSettings/SoundToggle/Caption"), pseudo.Say("Sound"))
      << "the game goes on in the language it started in";
}

TEST_F(LanguagePickerSceneTest, AStoredLanguageIsShownAndAnUnknownOneCountsAsTheSystems) {
  hp.prefs().SetString(kLanguageKey, "de");
  OpenSettings();
  EXPECT_EQ(Caption(), "Deutsch");
  EXPECT_EQ(Note(), pseudo.Say("Language"));

  hp.prefs().SetString(kLanguageKey, "tlh");
  OpenSettings();
  EXPECT_EQ(Caption(), pseudo.Say("As the system"));
  ASSERT_TRUE(Click("PopupSettings/LanguageButton"));
  EXPECT_EQ(Stored(), "en") << "the walk starts after the system's choice";
}

}  // namespace
}  // namespace twinpath
