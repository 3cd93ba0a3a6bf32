#pragma once

#include "IModelServices.h"

// Holds the model's upward services. Until the application installs its own,
// the model runs on defaults: the story records as constructed and no dialogs.
class ModelServices {
public:
    // The services stay the caller's; null restores the defaults.
    static void Install(IModelServices* services);
    static IModelServices& Get();
};
