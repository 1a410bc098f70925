/*
 * Renders each named tune and writes it as a 16-bit mono WAV file, stopping at the first error.
 */
#include "tunes.h"

#include <sndfile.hh>

#include <filesystem>
#include <iostream>
#include <stdexcept>

using namespace velmora::sounds;

namespace {

void writeWav(const std::filesystem::path& path, const std::vector<double>& samples)
{
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, sampleRate);
    if (file.error() != SF_ERR_NO_ERROR || file.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(path.string() + ": " + file.strError());
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::filesystem::path> paths(argv + 1, argv + argc);
    if (paths.empty() || paths.front() == "--help") {
        std::cout << "Usage: velmora-sounds NAME.wav...\nSynthesises the tune NAME into each file.\n";
        return paths.empty() ? 2 : 0;
    }
    try {
        // The tune is the file name without its extension: out/star.wav gets "star". It is
        // rendered before the file is opened, so an unknown name creates no file; files written
        // earlier stay.
        for (const auto& path : paths)
            writeWav(path, render(tuneNamed(path.stem().string())));
    } catch (const std::exception& error) {
        std::cerr << "velmora-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
