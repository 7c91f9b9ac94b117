#pragma once

#include <QString>
#include <QStringList>

class CSTableViewIndex;

// The list behind a letter index: it supplies the letters and hears the picks.
class CSTableViewIndexDelegate
{
public:
    virtual ~CSTableViewIndexDelegate() = default;
    // The letters to show, top to bottom.
    virtual QStringList tableViewIndexTitle(CSTableViewIndex* tableViewIndex) = 0;
    // The letter at place index (0 the top one) was touched.
    virtual void tableViewIndex(CSTableViewIndex* tableViewIndex, int index, const QString& title) = 0;
};
