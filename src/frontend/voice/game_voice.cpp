/*
 * Speaks for the game by two routes. Events are pushed to Heard once Awake has taken a place among
 * the game's listeners, while popups are polled in Update by comparing their visibility with the
 * frame before. Both end in the current platform's announcer.
 */
#include "frontend/voice/game_voice.h"

#include "platform/engine.h"
#include "platform/platform.h"
#include "platform/reader_name.h"
#include "platform/ui.h"

namespace twinpath {

namespace {

// Depth first, in child order; the search stops at a button, so whatever lies inside one adds no
// choice of its own.
void Choices(const GameObject& object, std::vector<std::string>& out) {
  for (const GameObject* child : object.children()) {
    if (!child->activeSelf()) continue;
    if (child->GetComponent<Button>() != nullptr) {
      out.push_back(ReaderName(*child));
    } else {
      Choices(*child, out);
    }
  }
}

}  // namespace

void GameVoice::Awake() { hold_.Listen(game, this); }

void GameVoice::OnDestroy() { hold_.Stop(); }

void GameVoice::Heard(const GameEvent& event) {
  const std::string words = EventWords(pictureNames, event, score_);
  // Stored after the words are made and before the early return, so silent events count too: 40,
  // then a match at 50, says 10 points.
  score_ = event.score;
  Announcer& announcer = Platform::Current().announcer();
  if (words.empty() || (event.kind == GameEvent::Kind::CursorMoved && announcer.ReadsTheFocus())) return;
  const bool urgent = event.kind == GameEvent::Kind::TimeLeft && event.secondsLeft <= 10;
  announcer.Say(words, urgent ? Politeness::Assertive : Politeness::Polite);
}

// A popup is told once as it appears: its title and the buttons a player can press on it.
void GameVoice::Update() {
  shown_.resize(popups.size(), false);
  for (std::size_t i = 0; i < popups.size(); ++i) {
    const GameObject* popup = popups[i].get();
    const bool shown = popup != nullptr && popup->activeInHierarchy();
    if (shown && !shown_[i]) {
      std::vector<std::string> choices;
      Choices(*popup, choices);
      Platform::Current().announcer().Say(PopupWords(ReaderTitle(*popup), choices), Politeness::Polite);
    }
    shown_[i] = shown;
  }
}

}  // namespace twinpath
