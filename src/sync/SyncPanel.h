#pragma once

#include <QSize>

// The tablet's settings pane, where the sync screens are pushed.
namespace SyncPanel {
inline const QSize Size(482, 704);
}
