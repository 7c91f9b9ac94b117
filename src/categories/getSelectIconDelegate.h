#pragma once

#include <QString>

// The receiver of the icon picker's choice: the file name of the tapped icon.
class getSelectIconDelegate
{
public:
    virtual ~getSelectIconDelegate() = default;

    virtual void saveIconName(const QString& iconName) = 0;
};

// The tablet picker hands its choice back the same way.
using getSelectIconDelegate_ipad = getSelectIconDelegate;
