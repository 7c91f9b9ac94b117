#pragma once

#include "browse/LogShowControllerBase.h"

// The phone item list, pushed on the categories stack. It reloads on a sync
// while on screen, and reopens its search with the same text when the user
// comes back from an item opened among the results.
class LogShowController : public LogShowControllerBase
{
    Q_OBJECT

public:
    explicit LogShowController(BrowseContext& browse, QObject* parent = nullptr);

    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    void layoutViews(QWidget* view) override;
    void sizeLetterIndex(CSTableViewIndex* index) override;
    void styleRow(ShowItemCell* cell, bool inResults, bool lastRow) override;
    void openItem(const std::shared_ptr<Logitem>& item, bool fromResults) override;
    void restoreSearchAfterRebuild() override;
    void showTitle() override;
    void viewDidLayoutSubviews() override;
};
