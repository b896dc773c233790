#pragma once

#include "core/picture/block.h"

#include <cstdint>

/// Walks along one side of a source in fixed point, a step for each pixel of the side that it is stretched to.
class Resampler {
public:
    /// Starts `skipped` pixels into the destination. With `flip` it walks the source from its far end.
    Resampler(int source_side, int destination_side, bool flip, int skipped = 0)
    {
        const std::int64_t length = std::int64_t{source_side} << Fraction_bits;
        const std::int64_t start = length * skipped / destination_side;
        position_ = flip ? length - 1 - start : start;
        step_ = (flip ? -length : length) / destination_side;
    }

    /// The place in the source of the next pixel.
    int next()
    {
        const auto index = static_cast<int>(position_ >> Fraction_bits);
        position_ += step_;
        return index;
    }

private:
    static constexpr int Fraction_bits = 16;

    std::int64_t position_;
    std::int64_t step_;
};

/// Fills the destination with the source's pixels that the two walks meet.
inline void Resample_block(Const_block_view source, Block_view destination, const Resampler& first_column,
                           Resampler rows)
{
    for (int y = 0; y < destination.height; ++y) {
        const std::span<const Color> row = source.row(rows.next());
        Resampler columns = first_column;
        for (Color& pixel : destination.row(y)) pixel = row[columns.next()];
    }
}
