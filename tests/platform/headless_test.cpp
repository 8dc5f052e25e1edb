/*
 * Checks the platform that runs without a window, and its parts: a clock moved by hand, a log kept
 * in memory and audio that only records what it is asked to play. A headless platform ties them to
 * an engine, and running a frame passes input to the components and moves the clock and the
 * tweens. Only one platform may exist at a time, since code reaches it through
 * Platform::Current(); tests therefore keep each one in its own scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/memory_preferences.h"
#include "platform/ui.h"
#include "named_case.h"

namespace twinpath {
namespace {

using twinpath::PrintTo;

// --- manual clock ---

struct ClockCase {
  const char* name;
  LocalDateTime start;
  double seconds;
  LocalDateTime expected;
};

// Turns a time into fixed-width text, so the checks can compare strings and a failure shows
// readable dates. The result takes 19 characters, which fits the buffer.
std::string Text(const LocalDateTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

class ClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTest, AdvancesAcrossCalendarBoundaries) {
  const ClockCase& c = GetParam();
  ManualClock clock;
  // Year 0 marks a case that starts from the clock's built-in time.
  if (c.start.year != 0) clock.Set(c.start);
  clock.Advance(c.seconds);
  EXPECT_EQ(Text(clock.Now()), Text(c.expected));
}

constexpr LocalDateTime kDefaultStart{0, 0, 0, 0, 0, 0};  // keeps the clock's own start
constexpr double kDay = 24 * 3600;

// From 10:00, 14 hours reach midnight. From 1 January, 31 + 28 = 59 days reach 1 March, as 2026 is
// not a leap year, while 2028 is and gets a 29 February. Part seconds are cut off, so 59.75 shows
// as 59.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockTest,
    ::testing::Values(
        ClockCase{"Start", kDefaultStart, 0, {2026, 1, 1, 10, 0, 0}},
        ClockCase{"PartSecondsRoundDown", kDefaultStart, 59.75, {2026, 1, 1, 10, 0, 59}},
        ClockCase{"Minute", kDefaultStart, 60, {2026, 1, 1, 10, 1, 0}},
        ClockCase{"Hour", kDefaultStart, 3599 + 1, {2026, 1, 1, 11, 0, 0}},
        ClockCase{"Midnight", kDefaultStart, 14 * 3600, {2026, 1, 2, 0, 0, 0}},
        ClockCase{"EndOfJanuary", kDefaultStart, 31 * kDay, {2026, 2, 1, 10, 0, 0}},
        ClockCase{"FebruaryHas28Days", kDefaultStart, 59 * kDay, {2026, 3, 1, 10, 0, 0}},
        ClockCase{"LeapDay", {2028, 2, 28, 23, 59, 30}, 30, {2028, 2, 29, 0, 0, 0}},
        ClockCase{"AfterLeapDay", {2028, 2, 29, 23, 59, 59}, 1, {2028, 3, 1, 0, 0, 0}},
        ClockCase{"NewYear", {2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 0, 0, 0}},
        ClockCase{"ThirtyDayMonth", {2026, 4, 30, 12, 0, 0}, kDay, {2026, 5, 1, 12, 0, 0}},
        ClockCase{"YearLater", kDefaultStart, 365 * kDay, {2027, 1, 1, 10, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sixty rounded frame lengths need not add up to exactly 1. As part seconds round down, a sum a
// hair too small would read as 0 unless the clock allows for it.
TEST(ManualClock, SixtyFramesMakeOneSecond) {
  ManualClock clock;
  for (int i = 0; i < 60; ++i) clock.Advance(HeadlessPlatform::kFrame);
  EXPECT_EQ(clock.Now().second, 1);
  clock.Set({2030, 6, 15, 8, 30, 0});
  EXPECT_EQ(Text(clock.Now()), "2030-06-15 08:30:00") << "Set restarts the count";
}

// --- log and audio ---

TEST(MemoryLog, KeepsLinesAndFindsThem) {
  MemoryLog log;
  log.Debug("Shuffle!!!");
  log.Debug("Shuffle!!!");
  log.Debug("Shuffle");
  log.Error("Invalid input! Row or Collum count must be even");
  EXPECT_EQ(log.CountDebug("Shuffle!!!"), 2);
  EXPECT_EQ(log.CountDebug("Shuf"), 0) << "debug lines are counted whole";
  // Errors are searched by part of the text, unlike debug lines, and the two kinds are kept apart:
  // "Shuffle" was logged, but not as an error.
  EXPECT_TRUE(log.HasError("must be even"));
  EXPECT_FALSE(log.HasError("Shuffle"));
  EXPECT_EQ(log.debug().size(), 3u);
  log.Clear();
  EXPECT_TRUE(log.debug().empty());
  EXPECT_TRUE(log.errors().empty());
}

TEST(HeadlessAudio, RoutesSoundsToBusesAndRecordsThem) {
  HeadlessAudio audio;
  struct Case {
    const char* sound;
    const char* bus;
  };
  // The bus follows from the sound's name: the names starting with "bgm" go to the music bus and
  // the others to the effects bus. "Bgm" shows that case matters.
  for (const Case& c : {Case{"bgm", "BGM"}, Case{"bgm_main", "BGM"}, Case{"sfx_win", "SFX"},
                        Case{"click", "SFX"}, Case{"Bgm", "SFX"}}) {
    audio.Play(c.sound, 0.5f);
    ASSERT_FALSE(audio.played().empty());
    EXPECT_EQ(audio.played().back().bus, c.bus) << c.sound;
    EXPECT_EQ(audio.played().back().volumeFactor, 0.5f);
  }
  audio.Play("click", 1.0f);
  // One of the two plays comes from the loop above.
  EXPECT_EQ(audio.CountPlayed("click"), 2);
  EXPECT_EQ(audio.PlayedNames().front(), "bgm");
  audio.ClearPlayed();
  EXPECT_TRUE(audio.played().empty());
}

TEST(HeadlessAudio, BusesAndVolumes) {
  HeadlessAudio audio;
  EXPECT_EQ(audio.BusVolume("SFX"), 1.0f);
  EXPECT_EQ(audio.BusVolume("BGM"), 1.0f);
  // An empty optional means that there is no such bus, which differs from a known bus turned down
  // to 0.
  EXPECT_EQ(audio.BusVolume("Voice"), std::nullopt);
  audio.SetBusVolume("SFX", 0.0f);
  audio.SetBusVolume("Voice", 0.5f);
  EXPECT_EQ(audio.BusVolume("SFX"), 0.0f);
  EXPECT_EQ(audio.BusVolume("BGM"), 1.0f);
  EXPECT_EQ(audio.BusVolume("Voice"), std::nullopt) << "unknown buses are not created";
  audio.StopBus("BGM");
  EXPECT_EQ(audio.stoppedBuses(), (std::vector<std::string>{"BGM"}));
  audio.SetMasterVolume(0.25f);
  EXPECT_EQ(audio.MasterVolume(), 0.25f);
}

// --- platform context ---

TEST(Platform, IsCurrentForItsLifetimeOnly) {
  // The inner scope ends the platform's life, after which no current one may remain and a new one
  // may be made.
  EXPECT_FALSE(Platform::HasCurrent());
  {
    HeadlessPlatform hp;
    ASSERT_TRUE(Platform::HasCurrent());
    EXPECT_EQ(&Platform::Current(), &hp.platform());
    EXPECT_EQ(&Platform::Current().log(), &hp.log());
    EXPECT_EQ(&Platform::Current().audio(), &hp.audio());
    EXPECT_EQ(&Platform::Current().random(), &hp.random());
    EXPECT_EQ(&Platform::Current().engine(), &hp.engine());
  }
  EXPECT_FALSE(Platform::HasCurrent());
  HeadlessPlatform again;  // a fresh one after the first is gone is fine
  EXPECT_TRUE(Platform::HasCurrent());
}

TEST(PlatformDeathTest, ASecondPlatformAtOnceAborts) {
  // In this style the child process runs the test again from its start instead of forking in the
  // middle, which is the sounder choice if threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        HeadlessPlatform first;
        HeadlessPlatform second;
      },
      "second Platform");
}

// Logs through the platform when its object goes away.
class Farewell : public Component {
 public:
  // Needs a current platform and a working log during destruction, which is what the next test
  // relies on.
  void OnDestroy() override { Platform::Current().log().Debug("farewell " + gameObject().name()); }
};

TEST(Platform, DestroysItsObjectsWhileTheServicesStillExist) {
  // Lives outside the scope, so its lines can still be read after the platform is gone.
  MemoryLog log;
  {
    Services services;
    services.log = &log;
    Platform platform(services);
    GameObject& keeper = platform.engine().CreateObject("keeper");
    keeper.AddComponent<Farewell>();
    // Surviving scene loads must not keep the object from being destroyed together with the
    // platform.
    platform.engine().DontDestroyOnLoad(keeper);
    platform.engine().CreateObject("child", &keeper).AddComponent<Farewell>();
    platform.engine().RunPendingAwake();
  }
  // Exactly one line each: the child goes with its parent and must not be destroyed a second time.
  EXPECT_EQ(log.CountDebug("farewell keeper"), 1);
  EXPECT_EQ(log.CountDebug("farewell child"), 1);
}

// --- frames, input and clicks ---

// Notes what a component sees of the input in each frame.
class InputProbe : public Component {
 public:
  void Update() override {
    const Input& input = Platform::Current().input();
    backs.push_back(input.KeyReleasedThisFrame(Key::Escape));
    durations.push_back(input.FrameDuration());
  }
  std::vector<bool> backs;
  std::vector<float> durations;
};

class HeadlessPlatformTest : public ::testing::Test {
 protected:
  HeadlessPlatform hp;
};

// Runs three frames, since PressBack runs one itself. The probe sees the key released in the
// second frame only, and a RunFrame without argument uses the standard length.
TEST_F(HeadlessPlatformTest, FramesCarryTheirDurationAndTheBackKeyLastsOneFrame) {
  InputProbe& probe = hp.engine().CreateObject("probe").AddComponent<InputProbe>();
  hp.RunFrame(0.25f);
  hp.PressBack(0.5f);
  hp.RunFrame();
  EXPECT_EQ(probe.backs, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(probe.durations, (std::vector<float>{0.25f, 0.5f, HeadlessPlatform::kFrame}));
  EXPECT_FALSE(hp.input().escapeReleased);
  EXPECT_EQ(hp.engine().frameCount(), 3u);
}

// RunFor runs whole frames. 1.98 seconds are 118.8 frames and become 119, just short of the call;
// 0.01 is less than one frame but still runs one, so frame 120 reaches 2 seconds. Another 3600
// frames add a minute.
TEST_F(HeadlessPlatformTest, RunForAdvancesTheClockAndTheTweens) {
  int runs = 0;
  hp.engine().tweens().DelayedCall(2.0f, [&] { ++runs; });
  hp.RunFor(1.98f);
  EXPECT_EQ(runs, 0);
  hp.RunFor(0.01f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(hp.engine().frameCount(), 120u);
  EXPECT_EQ(Text(hp.clock().Now()), "2026-01-01 10:00:02");
  hp.RunFrames(60 * 60);
  EXPECT_EQ(Text(hp.clock().Now()), "2026-01-01 10:01:02");
}

// The bar spans x from -200 to -100 and its centre is -150. The cover reaches from -240 to -160,
// so a click at the bar's pivot is caught by the cover, which has no button, while -150 and -110
// hit the bar.
TEST_F(HeadlessPlatformTest, ClickObjectClicksAtTheRectsCentre) {
  Engine& engine = hp.engine();
  GameObject& bar = engine.CreateObject("bar");
  bar.pivot = {0.0f, 0.5f};  // anchored at its left edge: the centre is 50 to the right
  bar.anchoredPosition = {-200, 0};
  bar.size = {100, 20};
  int clicks = 0;
  bar.AddComponent<Button>().onClick = [&] { ++clicks; };
  GameObject& cover = engine.CreateObject("cover");
  cover.anchoredPosition = {-200, 0};
  cover.size = {80, 80};
  cover.AddComponent<Image>();  // covers the bar's pivot but not its centre
  EXPECT_TRUE(hp.ClickObject(bar));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(hp.Click({-200, 0}));
  EXPECT_TRUE(hp.Click({-110, 0}));
  EXPECT_EQ(clicks, 2);
}

TEST(HeadlessPlatformStore, UsesTheGivenPreferences) {
  auto store = std::make_unique<MemoryPreferences>();
  store->SetInt("Rated", 1);
  // Kept because the platform takes over the store; comparing addresses shows that it uses this
  // very object and not a copy.
  MemoryPreferences* raw = store.get();
  HeadlessPlatform hp(7, std::move(store));
  EXPECT_EQ(&hp.prefs(), raw);
  EXPECT_EQ(Platform::Current().prefs().GetInt("Rated"), 1);
}

// The two platforms live one after the other. Equal draws show that the seed alone decides the
// sequence, and that Platform::Current() reaches the same generator as the direct accessor.
TEST(HeadlessPlatformStore, SameSeedSameDraws) {
  std::vector<int> first;
  std::vector<int> second;
  {
    HeadlessPlatform hp(42);
    for (int i = 0; i < 10; ++i) first.push_back(hp.random().Range(30));
  }
  {
    HeadlessPlatform hp(42);
    for (int i = 0; i < 10; ++i) second.push_back(Platform::Current().random().Range(30));
  }
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace twinpath
