#include "platform/app/HeapPages.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Heap
{
    bool flagsListed = false;
    bool advised = false;
    qint64 residentKb = 0;
};

// The heap's mappings as the kernel reports them for this process (not
// read under AddressSanitizer, whose allocator keeps no heap of its own).
[[maybe_unused]] Heap heap()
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
        else if (inHeap && line.startsWith("VmFlags:")) {
            out.flagsListed = true;
            out.advised = out.advised || line.split(' ').contains("hg");
        }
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
    // Only a kernel with transparent huge pages lists the advice.
    if (first.flagsListed && QFile::exists("/sys/kernel/mm/transparent_hugepage/enabled")) {
        EXPECT_TRUE(first.advised);
    }
    platform::HeapPages::preferHugePages();
    const Heap second = heap();
    EXPECT_LT(second.residentKb - first.residentKb, 16 * 1024) << "a second call must not fill the grown heap";
#endif
}
