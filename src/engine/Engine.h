#pragma once

// What a screen needs of the engine. docs/architecture.md is the guide.

#include "engine/audio/Sound.h"
#include "engine/content/Load.h"
#include "engine/content/Symbols.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/display/Animate.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/host/Host.h"
