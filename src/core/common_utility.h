#pragma once

/// All of CommonUtility, for a screen that uses much of it. Each header below covers one subject.

#include "core/account.h"
#include "core/cache_folder.h"
#include "core/caches.h"
#include "core/dates.h"
#include "core/hangul.h"
#include "core/pictures.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "core/text_height.h"
#include "core/voice.h"
