#pragma once
// The plain UI text is UiText (the name Text is the formatting namespace of platform/Format.h).
#include "platform/ui/UiText.h"
