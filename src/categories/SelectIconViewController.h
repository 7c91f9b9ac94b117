#pragma once

#include "categories/SelectIconScreen.h"

// The phone icon picker: the grid over the editor's handed-over picture,
// with "Cancel" in its navigation bar.
class SelectIconViewController : public SelectIconScreen
{
    Q_OBJECT

public:
    explicit SelectIconViewController(const ScreenContext& screens, QObject* parent = nullptr);

protected:
    void viewDidLoad() override;
    void layoutViews(QWidget* view) override;
    void viewDidLayoutSubviews() override;

private:
    QWidget* m_background = nullptr;
};
