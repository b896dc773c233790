#pragma once

#include "core/picture/block.h"
#include "core/picture/file_format.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

constexpr int Max_layers = 16;
constexpr int Max_comment_length = 32;
constexpr int Gradient_range_count = 16;

/// A set of layers: bit n stands for layer n, layer 0 being the bottom one.
using Layer_mask = std::uint32_t;
constexpr Layer_mask No_layers = 0;
constexpr Layer_mask All_layers = ~No_layers;

constexpr Layer_mask Layer_bit(int layer)
{
    return Layer_mask{1} << layer;
}

enum class Gradient_technique { Basic, Dithered, Extra_dithered };

/// A run of palette entries, which serves both as a gradient and for colour cycling.
struct Gradient_range {
    Color first = 0;
    Color last = 0;
    bool inverse = false;
    int mix = 0;  ///< The gradient's random factor minus one.
    Gradient_technique technique = Gradient_technique::Basic;
    std::uint8_t speed = 0;  ///< 0 for a range that does not cycle.

    friend bool operator==(const Gradient_range&, const Gradient_range&) = default;
};

using Gradient_table = std::array<Gradient_range, Gradient_range_count>;

extern int Stats_pages_number;            ///< Live layer buffers.
extern std::uint64_t Stats_pages_memory;  ///< Their pixels, in bytes.

/// The pixels of one layer. Successive pages share the buffers of the layers that did not change between them.
class Layer_buffer {
public:
    explicit Layer_buffer(Image_buffer image);
    ~Layer_buffer();
    Layer_buffer(const Layer_buffer&) = delete;
    Layer_buffer& operator=(const Layer_buffer&) = delete;

    Block_view view() { return image_.view(); }

private:
    Image_buffer image_;
};

/// A buffer filled with one colour. Throws `std::bad_alloc`.
std::shared_ptr<Layer_buffer> New_layer_buffer(Size size, Color fill);

/// One complete state of a picture. A copy shares its layers and its gradients.
struct Picture_page {
    int width = 0;
    int height = 0;
    Palette palette{};
    std::string comment;
    std::string file_directory;
    std::string file_name;
    File_format file_format = File_format::Gif;
    std::shared_ptr<Gradient_table> gradients;  ///< Edited in place, so undo leaves the ranges as they are.
    bool background_transparent = false;        ///< Formats that can do so save the transparent colour as such.
    Color transparent_color = 0;                ///< Counts as "no pixel" in the layers.
    std::vector<std::shared_ptr<Layer_buffer>> layers;

    Size size() const { return {width, height}; }
    int layer_count() const { return static_cast<int>(layers.size()); }
    Block_view layer(int index) const { return layers[index]->view(); }
};

/// The states of one picture, in a ring that undo and redo walk round without end.
/// References to a page stay valid until it is dropped.
class Page_history {
public:
    int page_count() const { return static_cast<int>(pages_.size()); }

    Picture_page& current() { return pages_.front(); }

    /// The page that undo leads to, which is the picture before the change under way; and the one that redo leads to.
    /// A page that is alone in the ring is its own neighbour.
    Picture_page& older() { return pages_.size() > 1 ? *std::next(pages_.begin()) : current(); }
    Picture_page& newer() { return pages_.back(); }

    /// Makes `page` current. When the ring already holds `limit` pages or more, one of them is dropped for it:
    /// the newer neighbour. Throws `std::bad_alloc` with the ring unchanged.
    void push(Picture_page page, int limit);

    void shift_back();
    void shift_forward();

    /// Drops the current page in favour of the older one, unless it is the only one.
    void discard_current();

    /// Drops newer neighbours until at most `limit` pages are left: first the undone ones, then the oldest.
    void trim(int limit);

private:
    std::list<Picture_page> pages_;  ///< The current page, then ever older ones.
};
