// The language run-time helpers in one include: number rules, Format and
// 1-based text helpers.
#pragma once

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
