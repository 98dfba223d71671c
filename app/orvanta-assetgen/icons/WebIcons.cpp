/*
 * Draws the application icon once per entry in SIZES, encodes each drawing as PNG and writes it to
 * the output folder. The favicon-sized PNG is written a second time inside a small ICO wrapper
 * built by hand, reusing the bytes already encoded. The little-endian helpers fill that wrapper's
 * header fields. A failed write ends the run with an exception and leaves the files written before
 * it in place.
 */
#include "icons/WebIcons.h"

#include "icons/IconBank.h"
#include "icons/PngWriter.h"

#include <fstream>
#include <stdexcept>

namespace ov::assetgen {

namespace {

void PutLittle16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    out.push_back(static_cast<std::uint8_t>((value >> 8U) & 0xFFU));
}

void PutLittle32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutLittle16(out, value & 0xFFFFU);
    PutLittle16(out, value >> 16U);
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

std::vector<std::uint8_t> WebIcons::IcoOfPng(int size, const std::vector<std::uint8_t>& png) {
    // The image follows directly after the 6-byte directory and its single 16-byte entry, so this
    // sum, 22, is also the image's offset. A second image would need another entry and a larger
    // offset.
    constexpr std::uint32_t HEADER_BYTES = 6 + 16;
    std::vector<std::uint8_t> ico;
    PutLittle16(ico, 0); // reserved
    PutLittle16(ico, 1); // an icon, not a cursor
    PutLittle16(ico, 1); // one image
    // 0 stands for 256 pixels.
    ico.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
    ico.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
    ico.push_back(0);     // no palette
    ico.push_back(0);     // reserved
    PutLittle16(ico, 1);  // colour planes
    PutLittle16(ico, 32); // bits per pixel
    PutLittle32(ico, static_cast<std::uint32_t>(png.size()));
    PutLittle32(ico, HEADER_BYTES);
    ico.insert(ico.end(), png.begin(), png.end());
    return ico;
}

void WebIcons::Write(const std::filesystem::path& folder) {
    // WriteFile does not create folders, so this has to come first.
    std::filesystem::create_directories(folder);
    for (const Size& size : SIZES) {
        const IconCanvas icon = IconBank::AppIcon(size.pixels);
        const std::vector<std::uint8_t> png = PngWriter::Encode(icon.Width(), icon.Height(), icon.ToRgba8());
        WriteFile(folder / size.file, png);
        if (size.pixels == FAVICON_SIZE) {
            WriteFile(folder / "favicon.ico", IcoOfPng(size.pixels, png));
        }
    }
}

} // namespace ov::assetgen
