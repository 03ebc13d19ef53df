#pragma once

#include <QStringList>

namespace standin {

class Grid;

/// The grid as lines of aligned text: the title rows, a rule, then the cells.
QStringList gridText(const Grid& grid);

} // namespace standin
