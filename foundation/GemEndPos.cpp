#include "foundation/GemEndPos.h"
