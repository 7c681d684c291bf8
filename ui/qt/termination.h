// Immediate termination, as the Exit commands use it.
#pragma once

#include <QWidget>
#include <initializer_list>

namespace korvelin {

// Destroys the windows in the given order without any close event, then ends the process with
// exit code 0. Never returns: the call does not go back to the event loop.
[[noreturn]] void terminateNow(std::initializer_list<QWidget*> windowsInDestructionOrder);

}  // namespace korvelin
