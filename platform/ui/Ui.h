#pragma once
// Everything of the platform's user-interface layer.

#include "platform/base/Color.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"
