/*
 * Cuts a path down to its title; without a slash, lastIndexOf gives -1 and the name starts at 0.
 */
#include "app_title.h"

namespace korvelin {

QString applicationTitleFromPath(const QString& programFilePath) {
    QString name = programFilePath.mid(programFilePath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        name.truncate(dot);
    }
    return name.left(1) + name.mid(1).toLower();
}

}  // namespace korvelin
