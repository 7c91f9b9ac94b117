#pragma once

#include "categories/DoSaveCategoryDelegate.h"
#include "newitem/NewItemContext.h"
#include "platform/ui/ViewController.h"
#include "shared/SelCategoryDelegate.h"

#include <QPointer>

class SelCustmCateController;
class SelDefutCateController;

namespace platform {
class BlurView;
class ImageView;
}

// The phone category selector: presented over the root screen on its own
// stack, over a blurred picture of the screen it covers. It shows the
// category chooser or, switched to editing, the custom-category list; a
// pick opens the new-item editor, or the website-template chooser for the
// generic Website category. While it or a screen it pushed shows, the root
// screen's bottom bar stays hidden.
class SelCategyController : public platform::ViewController,
                            public SelCategoryDelegate,
                            public DoSaveCategoryDelegate
{
    Q_OBJECT

public:
    explicit SelCategyController(const NewItemContext& context, QObject* parent = nullptr);

    bool isEditBtn() const { return m_isEditBtn; }
    bool isFlag() const { return m_isFlag; }
    bool isNeedInit() const { return m_isNeedInit; }
    QWidget* m_view() { view(); return m_content; }
    platform::ImageView* m_BlurImagV() { view(); return m_blurImagV; }
    // The children, made on first use and kept.
    SelDefutCateController* defaultCateCtrol();
    SelCustmCateController* customCateCtrol();

    void edit();
    void initRightNavitem();
    void back();

    void saveSelCategory(const std::shared_ptr<Category_Plinvo>& category) override;
    void pushViewController(platform::ViewController* screen) override;
    void delegate_back() override;
    void delegate_edit() override;
    // A category editor saved: both lists show the change.
    void saveEidtCategory(const std::shared_ptr<Category_Plinvo>& category) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void push(platform::ViewController* screen);

    NewItemContext m_context;
    bool m_isEditBtn = false;
    bool m_isFlag = false;
    bool m_isNeedInit = false;
    QWidget* m_content = nullptr;
    platform::ImageView* m_blurImagV = nullptr;
    platform::BlurView* m_blurView = nullptr;
    QPointer<SelDefutCateController> m_defaultCateCtrol;
    QPointer<SelCustmCateController> m_customCateCtrol;
};
