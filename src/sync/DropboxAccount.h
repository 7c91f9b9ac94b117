#pragma once

// An account of the cloud record store, as its client reports it.
class DropboxAccount
{
public:
    virtual ~DropboxAccount() = default;
    virtual bool isLinked() const = 0;
    virtual void unlink() = 0;
};
