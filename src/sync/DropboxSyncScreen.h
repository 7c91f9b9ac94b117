#pragma once

// A cloud-sync screen the keeper refreshes after a link callback: it reads
// the link state again and shows it.
class DropboxSyncScreen
{
public:
    virtual ~DropboxSyncScreen() = default;
    virtual void initData() = 0;
};
