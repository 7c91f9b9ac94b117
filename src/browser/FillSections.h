#pragma once

#include "core/model/ModelLists.h"

#include <QList>
#include <QString>

class AppCore;

// The fill picker's data: three sections, Website, Credit Card and Contact,
// whose index is the fill mode of their items, and the texts of a row.
class FillSections
{
public:
    struct Section
    {
        QString name;
        LogitemList items;
    };

    explicit FillSections(AppCore& core);

    // The live listed items of each section's built-in category (Website
    // with its website templates), by decrypted name in plain text order;
    // a missing category gives an empty section.
    QList<Section> build() const;

    QString title(const std::shared_ptr<Logitem>& item) const;
    // The first live field, by position, with a value that is not secret;
    // passwords and account or card numbers are never shown here.
    QString secondLine(const std::shared_ptr<Logitem>& item) const;
    QString iconName(const std::shared_ptr<Logitem>& item) const;

private:
    AppCore& m_core;
};
