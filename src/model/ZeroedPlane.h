#pragma once
// Storage for the model's 250 000-pixel planes that comes zeroed from the system without a pass
// that writes the zeros. Large blocks from calloc are fresh pages the system hands out zeroed on
// first touch, so a plane no computation writes (several are written only when something reads
// them) costs neither the time of zeroing it nor its memory, and starting the program does not
// write 19 MB of zeros before the first picture.
//
// Blocks of a megabyte and more are mapped whole, aligned to 2 MB, and offered to the system as
// candidates for huge pages: the first touch of a 2 MB page then costs one fault instead of 512.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace virelon {

namespace zeroed {
// Zeroed storage of `bytes`; null when there is none.
void* Allocate(std::size_t bytes) noexcept;
void Free(void* p, std::size_t bytes) noexcept;
} // namespace zeroed

template <class T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() noexcept = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > SIZE_MAX / sizeof(T))
            throw std::bad_alloc();
        if (void* p = zeroed::Allocate(n * sizeof(T)))
            return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t n) noexcept { zeroed::Free(p, n * sizeof(T)); }

    // Value-initialising an element (as vector(n) does) writes nothing: the storage already
    // holds the element, with the value of its zero bytes, as it does for every type whose objects
    // come into being without a constructor. Any other construction is the usual one.
    template <class U>
    void construct(U*) noexcept
    {
        static_assert(std::is_trivially_default_constructible_v<U> && std::is_trivially_destructible_v<U>);
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept
    {
        return true;
    }
};

// A plane: n elements, all zero until written. Zero only as allocated: a plane shrunk and grown
// again keeps what it held, so code that reuses one writes every element it reads.
template <class T>
using Plane = std::vector<T, ZeroedAllocator<T>>;

} // namespace virelon
