#pragma once

#include "run/gridrun.h"
#include "view/drawingsurface.h"

#include <memory>

namespace quorl::test {

// A run on a hidden surface of the main window's first size: 37 x 32 cells.
struct RunOnSurface {
    RunOnSurface()
    {
        surface.resize(382, 332);
        run = std::make_unique<GridRun>(surface);
    }
    DrawingSurface surface;
    std::unique_ptr<GridRun> run;
};

} // namespace quorl::test
