/*
 * Turns GIF bytes in memory into pixels, stopping at the first image block. decodeGif reads the
 * screen size and shared palette, then walks the blocks: extensions may set the transparent index,
 * and the image block goes to readImage, which collects the compressed data, expands it with
 * LzwDecoder and places the indices on the canvas. The parts share one ByteReader, so they must
 * run in file order. Its failure sticks, which lets callers read several fields and check once
 * afterwards.
 */
#include "GifDecoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t GraphicControlLabel = 0xF9;
constexpr std::uint8_t TableFlag = 0x80;
constexpr std::uint8_t InterlaceFlag = 0x40;
constexpr std::uint8_t TransparencyFlag = 0x01;
constexpr std::uint8_t TableSizeBits = 0x07;
constexpr int MaxCodeBits = 12;
// Codes run from 0 to 4095, so the decoder's tables need 4096 entries.
constexpr int MaxCodes = 1 << MaxCodeBits;
// Far beyond any picture of the game; keeps a corrupt size from asking for gigabytes.
constexpr std::size_t MaxPixels = std::size_t(1) << 24;

// Reads forward through memory it does not own; the data must outlive it.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // position_ never passes size_, so the subtraction cannot wrap round; null data has nothing to
    // read, whatever its size.
    bool has(std::size_t count) const { return data_ && size_ - position_ >= count; }
    std::uint8_t byte() { return has(1) ? data_[position_++] : fail(); }
    int word()
    {
        // The low byte is read in a statement of its own, because C++ leaves open which operand of
        // | is evaluated first.
        const int low = byte();
        return low | (byte() << 8);
    }
    const std::uint8_t* take(std::size_t count)
    {
        if (!has(count)) {
            fail();
            return nullptr;
        }
        position_ += count;
        return data_ + position_ - count;
    }
    bool failed() const { return failed_; }

private:
    std::uint8_t fail()
    {
        failed_ = true;
        // Moving to the end makes later byte reads fail too, so nothing is picked up from the
        // middle of a broken file.
        position_ = size_;
        return 0;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

using Palette = std::vector<std::uint32_t>;

// Empty when the flag says there is no table, and also when the table is cut short; the reader's
// failure tells the two apart.
Palette readPalette(ByteReader& reader, std::uint8_t flags)
{
    Palette palette;
    if (!(flags & TableFlag))
        return palette;
    // The three size bits give 2 to 256 entries: a value of 2 means 2 << 2 = 8 colours, or 24
    // bytes.
    const std::size_t entries = std::size_t(2) << (flags & TableSizeBits);
    const std::uint8_t* rgb = reader.take(entries * 3);
    for (std::size_t entry = 0; rgb && entry < entries; ++entry, rgb += 3)
        palette.push_back(Opaque | std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2]);
    return palette;
}

// Data sub-blocks, each led by its length, up to the empty one that ends them.
std::vector<std::uint8_t> readSubBlocks(ByteReader& reader)
{
    std::vector<std::uint8_t> bytes;
    // A failed read yields 0, so truncated data ends the loop just as the empty block does.
    for (std::uint8_t length = reader.byte(); length != 0 && !reader.failed(); length = reader.byte()) {
        const std::uint8_t* block = reader.take(length);
        if (block)
            bytes.insert(bytes.end(), block, block + length);
    }
    return bytes;
}

// The transparent index from a graphic control extension, or -1; other extensions are skipped.
void readExtension(ByteReader& reader, int& transparentIndex)
{
    const std::uint8_t label = reader.byte();
    const std::vector<std::uint8_t> body = readSubBlocks(reader);
    constexpr std::size_t GraphicControlSize = 4;
    // -1 can equal no palette index, so it switches transparency off; a later graphic control
    // replaces an earlier one.
    if (label == GraphicControlLabel && body.size() >= GraphicControlSize)
        transparentIndex = (body[0] & TransparencyFlag) ? body[3] : -1;
}

// Variable-width LZW as GIF packs it, least significant bit first; the code width grows when the
// table fills its current width and stays at 12 bits once the table is full.
class LzwDecoder {
public:
    // Codes below clear_ stand for themselves. With 2 bits, 0 to 3 are literals, 4 clears, 5 ends,
    // and the first new string gets 6. The caller keeps the width within 8 bits so that a literal
    // fits a byte.
    explicit LzwDecoder(int minimumCodeBits)
        : literalBits_(minimumCodeBits), clear_(1 << minimumCodeBits), end_(clear_ + 1)
    {
        for (int code = 0; code < clear_; ++code) {
            suffix_[std::size_t(code)] = std::uint8_t(code);
            first_[std::size_t(code)] = std::uint8_t(code);
            length_[std::size_t(code)] = 1;
        }
        reset();
    }

    // Appends the indices that the codes stand for, up to wanted; false on a code that cannot be.
    bool decode(const std::vector<std::uint8_t>& bytes, std::size_t wanted, std::vector<std::uint8_t>& out)
    {
        std::size_t bit = 0;
        while (out.size() < wanted && bit + std::size_t(codeBits_) <= bytes.size() * 8) {
            const int code = readCode(bytes, bit);
            bit += std::size_t(codeBits_);
            if (code == clear_) {
                reset();
                continue;
            }
            if (code == end_)
                break;
            if (!expandCode(code, out))
                return false;
        }
        // The last string may run past the picture, so the surplus is cut; data that ends too soon
        // leaves fewer indices and returns false.
        out.resize(std::min(out.size(), wanted));
        return out.size() == wanted;
    }

private:
    void reset()
    {
        codeBits_ = literalBits_ + 1;
        next_ = end_ + 1;
        previous_ = -1;
    }

    int readCode(const std::vector<std::uint8_t>& bytes, std::size_t bit) const
    {
        int code = 0;
        for (int index = 0; index < codeBits_; ++index, ++bit)
            code |= ((bytes[bit / 8] >> (bit % 8)) & 1) << index;
        return code;
    }

    bool expandCode(int code, std::vector<std::uint8_t>& out)
    {
        // After a reset there is no previous string to extend, so the first code must be a literal
        // and adds nothing to the table.
        if (previous_ < 0) {
            if (code >= clear_)
                return false;
            out.push_back(std::uint8_t(code));
            previous_ = code;
            return true;
        }
        if (code > next_ || (code == next_ && next_ >= MaxCodes))
            return false;
        // A code equal to next_ names the string about to be added, which starts and ends with the
        // previous string's first index. With 2-bit literals, code 1 and then 6 writes 1, then 1
        // 1. addCode must therefore run before writeString.
        const std::uint8_t head = code < next_ ? first_[std::size_t(code)] : first_[std::size_t(previous_)];
        if (next_ < MaxCodes)
            addCode(head);
        writeString(code, out);
        previous_ = code;
        return true;
    }

    // The previous string and one more index: the new code, known before it is written out.
    void addCode(std::uint8_t last)
    {
        const auto code = std::size_t(next_);
        prefix_[code] = std::uint16_t(previous_);
        suffix_[code] = last;
        first_[code] = first_[std::size_t(previous_)];
        length_[code] = std::uint16_t(length_[std::size_t(previous_)] + 1);
        ++next_;
        // With 3-bit codes, adding code 7 makes next_ 8, so the following code is read with 4
        // bits.
        if (next_ == (1 << codeBits_) && codeBits_ < MaxCodeBits)
            ++codeBits_;
    }

    void writeString(int code, std::vector<std::uint8_t>& out) const
    {
        const std::size_t start = out.size();
        out.resize(start + length_[std::size_t(code)]);
        // The prefix chain gives the last index first, so the string is filled in from its end.
        for (std::size_t at = out.size(); at > start; code = prefix_[std::size_t(code)])
            out[--at] = suffix_[std::size_t(code)];
    }

    int literalBits_;
    int clear_;
    int end_;
    int codeBits_ = 0;
    int next_ = 0;
    int previous_ = -1;
    std::array<std::uint16_t, MaxCodes> prefix_{};
    std::array<std::uint8_t, MaxCodes> suffix_{};
    std::array<std::uint8_t, MaxCodes> first_{};
    std::array<std::uint16_t, MaxCodes> length_{};
};

// The file's rows in the order an interlaced image stores them.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int row = 0; row < height; ++row)
            rows.push_back(row);
        return rows;
    }
    // Start and step of the four passes: ten rows are stored as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    constexpr std::array<std::array<int, 2>, 4> Passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [start, step] : Passes)
        for (int row = start; row < height; row += step)
            rows.push_back(row);
    return rows;
}

struct Frame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    Palette palette;
};

std::optional<PixelImage> readImage(ByteReader& reader, PixelImage canvas, const Palette& global,
                                    int transparentIndex)
{
    Frame frame;
    frame.left = reader.word();
    frame.top = reader.word();
    frame.width = reader.word();
    frame.height = reader.word();
    const std::uint8_t flags = reader.byte();
    frame.interlaced = (flags & InterlaceFlag) != 0;
    frame.palette = readPalette(reader, flags);
    // The image's own palette wins over the shared one.
    const Palette& palette = frame.palette.empty() ? global : frame.palette;
    const int minimumCodeBits = reader.byte();
    const std::vector<std::uint8_t> codes = readSubBlocks(reader);
    constexpr int MinCodeBits = 2;
    constexpr int MaxLiteralBits = 8;
    // Checked before any pixel is written: a frame reaching beyond the canvas would index outside
    // its pixels.
    if (reader.failed() || palette.empty() || minimumCodeBits < MinCodeBits || minimumCodeBits > MaxLiteralBits ||
        frame.left + frame.width > canvas.width || frame.top + frame.height > canvas.height)
        return std::nullopt;

    std::vector<std::uint8_t> indices;
    const std::size_t count = std::size_t(frame.width) * std::size_t(frame.height);
    if (!LzwDecoder(minimumCodeBits).decode(codes, count, indices))
        return std::nullopt;
    const std::vector<int> rows = rowOrder(frame.height, frame.interlaced);
    for (std::size_t at = 0; at < count; ++at) {
        const std::uint8_t index = indices[at];
        if (index >= palette.size())
            return std::nullopt;
        // In a frame 3 wide, index 7 falls in column 1 of the third stored row, which rows maps to
        // its real place.
        const std::size_t x = std::size_t(frame.left) + at % std::size_t(frame.width);
        const std::size_t y = std::size_t(frame.top) + std::size_t(rows[at / std::size_t(frame.width)]);
        canvas.pixels[y * std::size_t(canvas.width) + x] = index == transparentIndex ? 0u : palette[index];
    }
    return canvas;
}

} // namespace

PixelImage decodeGif(const std::uint8_t* data, std::size_t size)
{
    ByteReader reader(data, size);
    // Six bytes are consumed but only the first three compared, so the version does not matter
    // here.
    const std::uint8_t* signature = reader.take(6);
    if (!signature || std::string_view(reinterpret_cast<const char*>(signature), 3) != "GIF")
        return {};
    PixelImage canvas;
    canvas.width = reader.word();
    canvas.height = reader.word();
    const std::uint8_t flags = reader.byte();
    reader.take(2); // background colour and aspect ratio: nothing to the first image
    const Palette global = readPalette(reader, flags);
    // Both sides are at most 65535, so the product fits even 32 unsigned bits.
    const std::size_t pixels = std::size_t(canvas.width) * std::size_t(canvas.height);
    if (reader.failed() || pixels == 0 || pixels > MaxPixels)
        return {};
    // Starts wholly transparent, so whatever the frame leaves uncovered stays so.
    canvas.pixels.assign(pixels, 0u);

    int transparentIndex = -1;
    while (!reader.failed()) {
        const std::uint8_t block = reader.byte();
        if (block == ExtensionIntroducer)
            readExtension(reader, transparentIndex);
        else if (block == ImageSeparator)
            return readImage(reader, std::move(canvas), global, transparentIndex).value_or(PixelImage{});
        else
            break; // the trailer, or anything else, before any image
    }
    return {};
}

} // namespace platform
