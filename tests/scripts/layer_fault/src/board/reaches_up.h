// A board file that reaches up into the game layer: the layer check must refuse it.
#include "game/game_controller.h"
