#include "shirt/TShirtController.h"
