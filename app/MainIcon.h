#pragma once

#include <QIcon>

// The application icon IDI_MAIN_ICON, with its 32 x 32 and 16 x 16 images.
QIcon LoadMainIcon();
