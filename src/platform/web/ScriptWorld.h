#pragma once

namespace platform {

// Where a script runs in a page. Both see the same document; only the page's
// own world holds the page's globals. A script in the isolated world cannot
// be read, called or shadowed by the page's scripts, and it sees the
// browser's own built-ins, whatever the page did to its copies.
enum class ScriptWorld {
    Page,
    Isolated,
};

} // namespace platform
