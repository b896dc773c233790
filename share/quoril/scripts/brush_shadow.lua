-- Gives the brush a shadow in the fore color,
-- one pixel down and to the right.

local paint = require "paint"

local transparent = getbrushtransparentcolor()
local shadow = getforecolor()

-- A new size blanks the brush, but the backup still has the old one.
local width, height = getbrushsize()
setbrushsize(width + 1, height + 1)

paint.each_pixel(width + 1, height + 1, function(x, y)
    local color = getbrushbackuppixel(x, y)
    if color == transparent and getbrushbackuppixel(x - 1, y - 1) ~= transparent then
        color = shadow
    end
    putbrushpixel(x, y, color)
end)
