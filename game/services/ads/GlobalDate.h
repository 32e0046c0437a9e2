#pragma once

// The template state now lives with the other publisher template pieces.
#include "game/services/sdk/GlobalDate.h"
