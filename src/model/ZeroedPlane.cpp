#include "model/ZeroedPlane.h"

#include <sys/mman.h>

namespace virelon::zeroed {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr std::size_t Mapped = std::size_t{1} << 20; // blocks from here on are mapped whole

std::size_t MappedSize(std::size_t bytes) { return (bytes + HugePage - 1) & ~(HugePage - 1); }

} // namespace

void* Allocate(std::size_t bytes) noexcept
{
    if (bytes < Mapped)
        return std::calloc(bytes ? bytes : 1, 1);
    if (bytes > SIZE_MAX - 2 * HugePage)
        return nullptr;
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
    if (bytes < Mapped)
        std::free(p);
    else
        ::munmap(p, MappedSize(bytes));
}

} // namespace virelon::zeroed
