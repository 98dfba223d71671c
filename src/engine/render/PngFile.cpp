/*
 * Reads and writes PNG files as 8-bit RGBA through libpng, and can read a picture's size from its
 * first 24 bytes without decoding. Read uses libpng's simplified API, which reports failure by
 * return value, while Write uses the classic one, whose failures come back through a long jump.
 * Failures give nullopt or false, with a message for callers that passed an error string.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <memory>

namespace engine {

namespace {

constexpr std::size_t SIGNATURE_SIZE = 8;
// Signature, then the IHDR chunk's length and type, then its width and height.
constexpr std::size_t SIZE_HEADER_BYTES = 24;

// unique_ptr does not call its deleter on null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// PNG stores integers with the highest byte first: 00 00 01 2C gives 256 + 44 = 300. The casts
// come before the shifts so that a top byte of 128 or more does not shift into an int's sign bit.
std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return (static_cast<std::uint32_t>(bytes[0]) << 24) | (static_cast<std::uint32_t>(bytes[1]) << 16) |
           (static_cast<std::uint32_t>(bytes[2]) << 8) | static_cast<std::uint32_t>(bytes[3]);
}

void SetError(std::string* error, const std::string& message) {
    if (error) {
        *error = message;
    }
}

// libpng reports a failure by long-jumping out of its calls; this handler keeps the message first.
void RecordWriteError(png_structp png, png_const_charp message) {
    // The pointer is the message string Write handed to png_create_write_struct.
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    // libpng does not allow an error handler to return, so control goes back to the setjmp in
    // Write.
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

} // namespace

// Leaves the rgba of the result empty; only width and height are set.
std::optional<PngPicture> PngFile::ReadSize(const std::string& path, std::string* error) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        SetError(error, "picture '" + path + "' cannot be opened");
        return std::nullopt;
    }
    std::array<std::uint8_t, SIZE_HEADER_BYTES> header{};
    const bool complete = std::fread(header.data(), 1, header.size(), file.get()) == header.size();
    // The chunk type sits at byte 12, after 8 bytes of signature and 4 of length. A file shorter
    // than the header fails here too.
    if (!complete || png_sig_cmp(header.data(), 0, SIGNATURE_SIZE) != 0 ||
        std::string(reinterpret_cast<const char*>(header.data() + 12), 4) != "IHDR") {
        SetError(error, "picture '" + path + "' is not a PNG file");
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian(header.data() + 16);
    const std::uint32_t height = BigEndian(header.data() + 20);
    // Checked while still unsigned, which also keeps the casts to int below in range.
    if (width == 0 || height == 0 || width > PNG_USER_WIDTH_MAX || height > PNG_USER_HEIGHT_MAX) {
        SetError(error, "picture '" + path + "' has a size no PNG may have");
        return std::nullopt;
    }
    PngPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    return picture;
}

std::optional<PngPicture> PngFile::Read(const std::string& path, std::string* error) {
    // libpng expects the struct zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        SetError(error, "picture '" + path + "' cannot be read: " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    // Set between begin and finish: it asks libpng to convert whatever the file holds, and
    // PNG_IMAGE_SIZE depends on it. A 10 by 5 picture then needs 200 bytes.
    image.format = PNG_FORMAT_RGBA;
    PngPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        SetError(error, "picture '" + path + "' cannot be read: " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

// Expects width * height * 4 bytes in rgba, top row first and without padding. An existing file is
// truncated as soon as it is opened.
bool PngFile::Write(const std::string& path, int width, int height, const std::uint8_t* rgba,
                    std::string* error) {
    if (width <= 0 || height <= 0 || rgba == nullptr) {
        SetError(error, "a picture to write needs pixels");
        return false;
    }
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        SetError(error, "cannot open '" + path + "' for writing");
        return false;
    }
    std::string message;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, RecordWriteError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers a failure of either create call; libpng accepts a null struct here.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        SetError(error, "cannot write '" + path + "': out of memory");
        return false;
    }
    // Built before the setjmp, because a long jump must not skip the destructor of an object made
    // after it.
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<std::size_t>(y)] =
            rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    }
    // NOLINTNEXTLINE(cert-err52-cpp): libpng reports its failures only through this jump.
    if (setjmp(png_jmpbuf(png)) != 0) {
        // Reached when a libpng call below fails and RecordWriteError jumps back.
        png_destroy_write_struct(&png, &info);
        SetError(error, "cannot write '" + path + "': " + message);
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Pushes buffered bytes out while a failure can still be reported; FileCloser discards the
    // result of fclose.
    if (std::fflush(file.get()) != 0) {
        SetError(error, "cannot write '" + path + "'");
        return false;
    }
    return true;
}

} // namespace engine
