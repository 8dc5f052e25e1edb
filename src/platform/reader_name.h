#pragma once

#include <string>

namespace twinpath {

class GameObject;

// What a screen reader says for a button: its accessible name in the player's language (else its
// "Caption" child's text), and its state after a comma when it has one ("Hint, 3 left").
std::string ReaderName(const GameObject& button);
// The label of a popup or screen: the text of its first shown descendant named "Title"; empty: none.
std::string ReaderTitle(const GameObject& screen);

}  // namespace twinpath
