#include "signalstack/signalstack.h"

#include <sys/mman.h>

AlternateSignalStack::AlternateSignalStack()
{
    void* stack = mmap(nullptr, kSize, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED)
        return;
    stack_t own{};
    own.ss_sp = stack;
    own.ss_size = kSize;
    if (sigaltstack(&own, &m_replaced) != 0) {
        munmap(stack, kSize);
        return;
    }
    m_stack = stack;
}

AlternateSignalStack::~AlternateSignalStack()
{
    if (!m_stack)
        return;
    // The memory goes with this object: the thread must not keep using it.
    sigaltstack(&m_replaced, nullptr);
    munmap(m_stack, kSize);
}
