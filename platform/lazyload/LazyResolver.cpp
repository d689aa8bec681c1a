// The run-time half of the lazy-loading stubs. Stub i jumps through bingo_lazy_slots[i]; while the
// slot is empty it jumps to bingo_lazy_bounce with i in r11, which saves the argument registers,
// asks bingo_lazy_resolve for the function (opening its library on first use), fills the slot and
// jumps to the function with the caller's arguments and return address untouched.
#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/lazyload/LazyTables.h"

extern "C" {
extern void* bingo_lazy_slots[];
__attribute__((visibility("hidden"))) void* bingo_lazy_resolve(std::uint32_t index);
}

namespace platform::lazyload {
namespace {

constexpr std::uint32_t kMaxLibraries = 32;

const char* LibraryName(std::uint32_t library) {
    const char* name = kLibraryNames;
    for (std::uint32_t i = 0; i < library; ++i) name += std::strlen(name) + 1;
    return name;
}

[[noreturn]] void Fail(const char* what, const char* name) {
    const char* detail = dlerror();
    std::fprintf(stderr, "lazy loading: cannot %s %s: %s\n", what, name, detail ? detail : "unknown error");
    std::abort();
}

void* OpenLibrary(std::uint32_t library) {
    static std::mutex mutex;
    static void* handles[kMaxLibraries] = {};
    std::lock_guard lock(mutex);
    if (!handles[library]) {
        const char* name = LibraryName(library);
        handles[library] = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
        if (!handles[library]) Fail("load", name);
    }
    return handles[library];
}

}  // namespace
}  // namespace platform::lazyload

void* bingo_lazy_resolve(std::uint32_t index) {
    using namespace platform::lazyload;
    static_assert(sizeof(void*) == 8);
    if (index >= kSymbolCount || kSymbolLibraries[index] >= kMaxLibraries) std::abort();
    const char* name = kSymbolNames + kSymbolNameOffsets[index];
    void* function = dlsym(OpenLibrary(kSymbolLibraries[index]), name);
    if (!function) Fail("find", name);
    __atomic_store_n(&bingo_lazy_slots[index], function, __ATOMIC_RELEASE);
    return function;
}

// Entered by a jump from a stub: the stack is the caller's (return address on top), the arguments
// are in rdi, rsi, rdx, rcx, r8, r9, xmm0-7 and al (the vector count of a variadic call); r10 is
// kept too. 8 pushes after rbp and 128 bytes of vectors leave the stack 16-byte aligned for the call.
__asm__(R"(
    .text
    .p2align 4
    .type bingo_lazy_bounce, @function
bingo_lazy_bounce:
    pushq %rbp
    movq %rsp, %rbp
    pushq %rdi
    pushq %rsi
    pushq %rdx
    pushq %rcx
    pushq %r8
    pushq %r9
    pushq %rax
    pushq %r10
    subq $128, %rsp
    movdqu %xmm0, 0(%rsp)
    movdqu %xmm1, 16(%rsp)
    movdqu %xmm2, 32(%rsp)
    movdqu %xmm3, 48(%rsp)
    movdqu %xmm4, 64(%rsp)
    movdqu %xmm5, 80(%rsp)
    movdqu %xmm6, 96(%rsp)
    movdqu %xmm7, 112(%rsp)
    movl %r11d, %edi
    call bingo_lazy_resolve
    movq %rax, %r11
    movdqu 0(%rsp), %xmm0
    movdqu 16(%rsp), %xmm1
    movdqu 32(%rsp), %xmm2
    movdqu 48(%rsp), %xmm3
    movdqu 64(%rsp), %xmm4
    movdqu 80(%rsp), %xmm5
    movdqu 96(%rsp), %xmm6
    movdqu 112(%rsp), %xmm7
    addq $128, %rsp
    popq %r10
    popq %rax
    popq %r9
    popq %r8
    popq %rcx
    popq %rdx
    popq %rsi
    popq %rdi
    popq %rbp
    jmpq *%r11
    .size bingo_lazy_bounce, .-bingo_lazy_bounce
    .globl bingo_lazy_bounce
    .hidden bingo_lazy_bounce
    .section .note.GNU-stack,"",@progbits
    .text
)");
