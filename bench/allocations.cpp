#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every other form of `new` that the program uses ends in this one, and so is counted too.

namespace {

// The frame benchmark runs a server on threads of its own.
std::atomic<std::size_t> allocations = 0;

}  // namespace

std::size_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
