#include "platform/app/HeapPages.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Heap
{
    bool advised = false;
    qint64 residentKb = 0;
};

// The heap's mappings as the kernel reports them for this process.
Heap heap()
{
    QFile smaps("/proc/self/smaps");
    Heap out;
    if (!smaps.open(QIODevice::ReadOnly))
        return out;
    bool inHeap = false;
    const QRegularExpression header("^[0-9a-f]+-[0-9a-f]+ ");
    for (const QByteArray& raw : smaps.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw);
        if (header.match(line).hasMatch())
            inHeap = line.endsWith("[heap]");
        else if (inHeap && line.startsWith("Rss:"))
            out.residentKb += line.section(' ', 1, -1, QString::SectionSkipEmpty).section(' ', 0, 0).toLongLong();
        else if (inHeap && line.startsWith("VmFlags:") && line.split(' ').contains("hg"))
            out.advised = true;
    }
    return out;
}

} // namespace

TEST(HeapPagesTest, TheHeapIsAdvisedOnceAndStaysUntouchedUntilUsed)
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizers' allocator keeps its own heap";
#else
    platform::HeapPages::preferHugePages();
    const Heap first = heap();
    EXPECT_TRUE(first.advised);
    platform::HeapPages::preferHugePages();
    const Heap second = heap();
    EXPECT_LT(second.residentKb - first.residentKb, 16 * 1024) << "a second call must not fill the grown heap";

    void* block = std::malloc(1024 * 1024);
    ASSERT_NE(block, nullptr);
    static_cast<char*>(block)[0] = 1;
    std::free(block);
#endif
}
