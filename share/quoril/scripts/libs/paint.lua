-- Helpers for other scripts, which get them with
-- local paint = require "paint"

local paint = {}

-- Calls visit(x, y) for every pixel of an area of that size, row by row.
function paint.each_pixel(width, height, visit)
    for y = 0, height - 1 do
        for x = 0, width - 1 do
            visit(x, y)
        end
    end
end

-- The value at a share of 0 to 1 of the way between two others, to the nearest whole number.
function paint.mix(from, to, share)
    return math.floor(from + (to - from) * share + 0.5)
end

-- How light a color looks, from 0 to 255.
function paint.brightness(red, green, blue)
    return (30 * red + 59 * green + 11 * blue) / 100
end

local DITHER_ORDER = {
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}

-- Rounds a number up at some pixels and down at others, so that an area has its value on average.
function paint.dither(value, x, y)
    return math.floor(value + (DITHER_ORDER[y % 4 + 1][x % 4 + 1] + 0.5) / 16)
end

return paint
