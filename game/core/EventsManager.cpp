#include "game/core/EventsManager.h"

SILK_REGISTER_ASSET(EventsManager);
