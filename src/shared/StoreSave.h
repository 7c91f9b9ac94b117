#pragma once

class AlertRegistry;
class AppCore;

// The end of one operation a person sees as one change: what it changed is
// saved in one transaction. When the save fails, the operation is undone in
// memory so that no later save writes it, and the person is told with the
// alert "Not Saved" / the store's error / "OK". Returns whether it saved.
// Changes already saved by the operation's own steps need nothing more.
bool saveOperation(AppCore& core, AlertRegistry& alerts);
