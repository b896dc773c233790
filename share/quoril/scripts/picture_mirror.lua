-- Makes the current layer symmetrical, by
-- mirroring one half onto the other.

local paint = require "paint"

local width, height = getpicturesize()

-- Gives a choice its function. source(x, y) tells which pixel belongs at a place.
local function mirror(source)
    return function()
        paint.each_pixel(width, height, function(x, y)
            putpicturepixel(x, y, getlayerpixel(source(x, y)))
        end)
    end
end

-- The Wiz has no cancel key, so the last choice is its way out.
selectbox("Half to keep",
    "Left", mirror(function(x, y) return math.min(x, width - 1 - x), y end),
    "Right", mirror(function(x, y) return math.max(x, width - 1 - x), y end),
    "Top", mirror(function(x, y) return x, math.min(y, height - 1 - y) end),
    "Bottom", mirror(function(x, y) return x, math.max(y, height - 1 - y) end),
    "Cancel", function() end)
