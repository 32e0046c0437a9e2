/*
 * Registers the event hub as an asset type; its behaviour is inline in the header.
 */
#include "game/core/EventsManager.h"
#include "engine/assets/AssetRegistry.h"

SILK_REGISTER_ASSET(EventsManager);
