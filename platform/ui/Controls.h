#pragma once
// Every control of the platform (see Control.h for what all controls share).

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/Texts.h"
