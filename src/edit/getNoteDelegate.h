#pragma once

#include <QString>

// Receives the text the note editor's Done hands back, in clear.
class getNoteDelegate
{
public:
    virtual ~getNoteDelegate() = default;

    virtual void doSaveNoteDelegate(const QString& note) = 0;
};
