#include "model/ZeroedPlane.h"

#include <sys/mman.h>

namespace virelon::zeroed {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

std::size_t MappedSize(std::size_t bytes) { return (bytes + HugePage - 1) & ~(HugePage - 1); }

// A huge page is zeroed whole on its first touch. Only a block that fills its huge pages nearly
// whole (a plane of doubles fills 95 % of one) gains from them; a 1 MB plane would have 2 MB
// zeroed for it, and is left to small pages, which are zeroed only where touched.
bool OnHugePages(std::size_t bytes)
{
    return bytes >= HugePage / 2 && bytes <= SIZE_MAX - 2 * HugePage && bytes / 3 >= MappedSize(bytes) / 4;
}

} // namespace

void* Allocate(std::size_t bytes) noexcept
{
    if (!OnHugePages(bytes))
        return std::calloc(bytes ? bytes : 1, 1);
    const std::size_t size = MappedSize(bytes);
    // Map a huge page more than needed, then give back what lies before and after the aligned block.
    void* raw = ::mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + HugePage - 1) & ~(std::uintptr_t{HugePage} - 1);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::size_t after = start + size + HugePage - (aligned + size); after > 0)
        ::munmap(reinterpret_cast<void*>(aligned + size), after);
    // Only advice: where huge pages are off the block still works with small ones.
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void Free(void* p, std::size_t bytes) noexcept
{
    if (!p)
        return;
    if (!OnHugePages(bytes))
        std::free(p);
    else
        ::munmap(p, MappedSize(bytes));
}

} // namespace virelon::zeroed
