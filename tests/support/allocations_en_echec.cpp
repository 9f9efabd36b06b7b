#include "support/allocations_en_echec.h"

#include <cstdlib>
#include <new>

namespace pavelin::test {

namespace {

thread_local bool enEchec = false;
thread_local int echecs = 0;

void* Allouer(std::size_t octets)
{
    if (enEchec) {
        ++echecs;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(octets == 0 ? 1 : octets))
        return p;
    throw std::bad_alloc();
}

}  // namespace

AllocationsEnEchec::AllocationsEnEchec()
{
    enEchec = true;
    echecs = 0;
}

AllocationsEnEchec::~AllocationsEnEchec() { enEchec = false; }

int AllocationsEnEchec::Echecs() { return echecs; }

}  // namespace pavelin::test

// Every form that pairs with another: a sanitizer's runtime would otherwise free with its own operator delete
// what this malloc gave, and take it for a mismatch.
void* operator new(std::size_t octets) { return pavelin::test::Allouer(octets); }
void* operator new[](std::size_t octets) { return pavelin::test::Allouer(octets); }
void* operator new(std::size_t octets, const std::nothrow_t&) noexcept
{
    try {
        return pavelin::test::Allouer(octets);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t octets, const std::nothrow_t& sans) noexcept { return operator new(octets, sans); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
