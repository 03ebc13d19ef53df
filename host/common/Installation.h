#pragma once

#include <QString>

namespace standin {

/// The folder that holds the host's data files. It ends with a separator.
QString installPath();
void setInstallPath(const QString& folder);

} // namespace standin
