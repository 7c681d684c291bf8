// The application title: what the plain and default boxes carry as caption and the desktop
// shows as the program's name.
#pragma once

#include <QString>

namespace korvelin {

// The program file's name without its directory, cut at its first ".", every character after
// the first in lower case: "/opt/CALC.EXE" gives "Calc".
QString applicationTitleFromPath(const QString& programFilePath);

}  // namespace korvelin
