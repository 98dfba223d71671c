/*
 * Turns RGBA pixels into the bytes of a PNG and stores them on disk. Encode checks the size,
 * filters the rows in three ways, compresses each result with zlib and wraps the smallest in PNG
 * chunks. Write encodes first and then creates the folder and the file. The functions share no
 * state, and failures are reported as exceptions.
 */
#include "icons/PngWriter.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace ov::assetgen {

namespace {

// PNG stores numbers with the highest byte first, whatever the machine's own order: 160 becomes 00
// 00 00 A0.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The length counts the data alone, while the checksum covers type and data, hence the position
// noted after the length. It is an index because the inserts may move the buffer. The array of 5
// admits just four-letter literals, whose closing zero is not written. Empty data is valid.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, static_cast<std::uint32_t>(
                    crc32(0, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart))));
}

constexpr std::size_t BYTES_PER_PIXEL = 4;

// Works in int because the estimate can leave 0..255. Ties go to left, then up, an order decoders
// rely on. For left 10, up 20 and upLeft 12 the estimate is 18, the distances are 8, 2 and 6, and
// the result is 20.
std::uint8_t Paeth(std::uint8_t left, std::uint8_t up, std::uint8_t upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

// The row under one of PNG's five filters; `previous` is the unfiltered row above (zeros for the first).
void FilterRow(int type, const std::uint8_t* row, const std::uint8_t* previous, std::size_t stride,
               std::uint8_t* out) {
    for (std::size_t i = 0; i < stride; ++i) {
        // The same channel of the pixel before, taken from the unfiltered row, because that is
        // what a decoder has rebuilt by then. The first pixel has no neighbour and uses 0.
        const std::uint8_t left = i >= BYTES_PER_PIXEL ? row[i - BYTES_PER_PIXEL] : 0;
        const std::uint8_t up = previous[i];
        const std::uint8_t upLeft = i >= BYTES_PER_PIXEL ? previous[i - BYTES_PER_PIXEL] : 0;
        std::uint8_t predicted = 0;
        switch (type) {
        case 1:
            predicted = left;
            break;
        case 2:
            predicted = up;
            break;
        case 3:
            predicted = static_cast<std::uint8_t>((left + up) / 2);
            break;
        case 4:
            predicted = Paeth(left, up, upLeft);
            break;
        default:
            break;
        }
        // Wraps modulo 256, which a decoder undoes by adding: 5 - 250 is stored as 11, and 250 +
        // 11 wraps back to 5.
        out[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

// The usual choice of filter: the one whose bytes, read as signed, sum to the least.
std::uint64_t Cost(const std::vector<std::uint8_t>& filtered) {
    std::uint64_t sum = 0;
    for (std::uint8_t byte : filtered) {
        // A byte of 255 counts as -1 and costs 1, so small differences in either direction are
        // cheap.
        sum += static_cast<std::uint64_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(byte))));
    }
    return sum;
}

// These are the numbers FilterRow switches on and the ones written into the file.
constexpr int NO_FILTER = 0;
constexpr int UP_FILTER = 2;
constexpr int FILTER_TYPES = 5;
// Every row under the filter that suits it, instead of one filter for the whole picture.
constexpr int ADAPTIVE = -1;

std::vector<std::uint8_t> FilteredRows(int width, int height, const std::vector<std::uint8_t>& rgba,
                                       int filter) {
    const std::size_t stride = static_cast<std::size_t>(width) * BYTES_PER_PIXEL;
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<std::size_t>(height));
    const std::vector<std::uint8_t> zeros(stride, 0);
    std::vector<std::uint8_t> candidate(stride);
    std::vector<std::uint8_t> best(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + stride * static_cast<std::size_t>(y);
        // The pointer to the row above is formed from the second row on; the first is compared
        // with zeros.
        const std::uint8_t* previous = y > 0 ? row - stride : zeros.data();
        int bestType = filter == ADAPTIVE ? NO_FILTER : filter;
        FilterRow(bestType, row, previous, stride, best.data());
        std::uint64_t bestCost = Cost(best);
        // Skipped for a fixed filter. Otherwise type 0 is already in `best`, so the search starts
        // at 1, and a tie keeps the lower type. The swap reuses both buffers, which have the same
        // length.
        for (int type = 1; filter == ADAPTIVE && type < FILTER_TYPES; ++type) {
            FilterRow(type, row, previous, stride, candidate.data());
            const std::uint64_t cost = Cost(candidate);
            if (cost < bestCost) {
                bestType = type;
                bestCost = cost;
                best.swap(candidate);
            }
        }
        // A decoder reads the filter type ahead of each row, which is why the reserved size is
        // stride + 1 per row.
        raw.push_back(static_cast<std::uint8_t>(bestType));
        raw.insert(raw.end(), best.begin(), best.end());
    }
    return raw;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
    // Goes in as the room available, zlib's worst case, and comes back as the length used, to
    // which the buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) !=
        Z_OK) {
        throw std::runtime_error("PngWriter: zlib cannot compress the picture");
    }
    out.resize(size);
    return out;
}

} // namespace

std::vector<std::uint8_t> PngWriter::Encode(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The signs are tested first, since a negative size would turn into a huge number in the
    // casts.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("PngWriter: the pixels do not match the size");
    }
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);

    // The smallest of three: no filter and the filter "up" also decode fastest, and a flat picture (a
    // window's card) is smallest with them; gradients are smaller filtered row by row.
    std::vector<std::uint8_t> data;
    for (int filter : {NO_FILTER, UP_FILTER, ADAPTIVE}) {
        std::vector<std::uint8_t> candidate = Deflate(FilteredRows(width, height, rgba, filter));
        // A tie keeps the earlier candidate, so the filters that decode faster win.
        if (data.empty() || candidate.size() < data.size()) {
            data = std::move(candidate);
        }
    }
    PutChunk(out, "IDAT", data);
    PutChunk(out, "IEND", {});
    return out;
}

void PngWriter::Write(const std::filesystem::path& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba) {
    // Encoding comes before any disk access, so mismatched pixels throw without emptying an
    // existing file.
    const std::vector<std::uint8_t> bytes = Encode(width, height, rgba);
    // A bare file name has no parent folder to create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened ends up here too, as writing to a failed stream does
    // nothing.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace ov::assetgen
