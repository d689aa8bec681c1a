// A program linked with the lazy-loading stubs maps a library only at the first call of one of its
// functions, and the call arrives with every argument intact: integers, pointers, doubles and the
// vector count of a variadic call.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

bool Mapped(const char* soname) {
    void* handle = dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

}  // namespace

TEST(LazyLoad, MapsTheLibraryAtTheFirstCallAndForwardsEveryArgument) {
    ASSERT_FALSE(Mapped("libSDL2-2.0.so.0"));
    char text[64];
    // Variadic, with doubles in vector registers: the stub's first call goes through the resolver.
    const int length = SDL_snprintf(text, sizeof text, "%d %s %.2f %.1f %ld", 7, "ball", 1.25, -2.5, 75L);
    EXPECT_TRUE(Mapped("libSDL2-2.0.so.0"));
    EXPECT_EQ(std::string(text), "7 ball 1.25 -2.5 75");
    EXPECT_EQ(length, 19);
    // The second call takes the filled slot.
    SDL_snprintf(text, sizeof text, "%.3f|%c", 0.125, 'B');
    EXPECT_EQ(std::string(text), "0.125|B");
    // Six integer arguments and a returned pointer; the other libraries are still not mapped.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 3);
    EXPECT_EQ(surface->h, 2);
    SDL_FreeSurface(surface);
    EXPECT_FALSE(Mapped("libcurl.so.4"));
    EXPECT_FALSE(Mapped("libSDL2_ttf-2.0.so.0"));
}
