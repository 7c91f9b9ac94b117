#pragma once

// A store with one user-made category the sync has seen ("C-1", "Bank") and
// its template: "Login" (seen), "Note" (never seen), "PIN" (seen), "Web"
// (never seen) and a tombstone the sync has not passed on yet; a built-in
// category before it, and a cloud keeper that records pushes.
#include "RecordingCloud.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

struct CategoryStore : StoreFixture
{
    CategoryStore()
    {
        core().cloud().setKeeper(&cloud);
        auto builtIn = addCategory("B-1", "Login", 0);
        builtIn->setIsDefault(1);
        bank = addCategory("C-1", "Bank", 2, true);
        bank->setIconName("icon_5.png");
        addTemplateField(bank, "Login", 1, true)->setUuid("F-login");
        addTemplateField(bank, "Note", 2)->setUuid("F-note");
        addTemplateField(bank, "PIN", 3, true)->setUuid("F-pin");
        addTemplateField(bank, "Web", 4)->setUuid("F-web");
        auto gone = addTemplateField(bank, "Old", 5, true);
        gone->setUuid("F-old");
        gone->setStatus(1);
        context().save();
    }

    // "name:orderNum:fieldType" of the category's live template, in order;
    // tombstones as "uuid:tombstone".
    QStringList storedTemplate(const QString& categoryUuid = "C-1")
    {
        auto fields = context().fetch<Categoryproperty>(
            [&](const Categoryproperty& f) { return f.parentUuid() == categoryUuid; });
        std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
            return std::pair(a->status(), a->orderNum()) < std::pair(b->status(), b->orderNum());
        });
        QStringList out;
        for (const auto& f : fields) {
            EXPECT_EQ(f->category() ? f->category()->uuid() : QString(), categoryUuid) << "relation and uuid agree";
            out << (f->status() == 0 ? QStringLiteral("%1:%2:%3").arg(f->cateName()).arg(f->orderNum()).arg(f->fieldType())
                                     : f->uuid() + ":tombstone");
        }
        return out;
    }
    int ownerlessFields()
    {
        return int(context().fetch<Categoryproperty>([](const Categoryproperty& f) { return f.parentUuid().isEmpty(); }).size());
    }
    // "name:float1" of the live user-made categories in their order.
    QStringList userCategories()
    {
        QStringList out;
        for (const auto& c : core().categories().doGetAllCategory_isDefault(2, 0))
            out << QStringLiteral("%1:%2").arg(c->categoryName()).arg(c->float1());
        return out;
    }

    static inline const QStringList kTemplateBefore{"Login:1:0", "Note:2:0", "PIN:3:0", "Web:4:0", "F-old:tombstone"};

    RecordingCloud cloud;
    std::shared_ptr<Category_Plinvo> bank;
};
