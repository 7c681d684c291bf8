#include "termination.h"

#include <cstdio>
#include <cstdlib>

namespace korvelin {

void terminateNow(std::initializer_list<QWidget*> windowsInDestructionOrder) {
    // Deleting a window sends it no close event; closing it would.
    for (QWidget* window : windowsInDestructionOrder) {
        delete window;
    }
    std::fflush(nullptr);
    // Qt's own global objects are not torn down while the application object still lives on
    // the stack below this call; quick_exit skips them and runs only at_quick_exit handlers.
    std::quick_exit(0);
}

}  // namespace korvelin
