#pragma once
#include <QIcon>

// The icons of the master lists: the bundled image when there is one,
// else a drawn stand-in of the same meaning.
namespace master_icons {
QIcon add();
QIcon edit();
QIcon remove();
QIcon search();
} // namespace master_icons
