#pragma once

// The template single instance now lives with the other publisher template pieces.
#include "game/services/sdk/SingletonMono.h"
