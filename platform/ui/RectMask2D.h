#pragma once
// Clips the graphics below it to its rectangle, for drawing and for pointer presses (scroll views).
#include "platform/core/Scene.h"

class RectMask2D : public Behaviour {};
