#pragma once
// Short clips the video tests make themselves: MPEG-4 Part 2 in an MP4 file, each frame a solid
// colour band that moves, so that successive pictures differ.
#include <filesystem>
#include <string>

namespace videotest {

// Writes `frames` pictures of width × height at `fps`; false (with a reason) when the encoder
// is missing or a write fails.
bool EncodeTestClip(const std::filesystem::path& file, int width, int height, int frames, int fps,
                    std::string* error = nullptr);

}  // namespace videotest
