-- Outlines everything on the current layer in the
-- fore color. Only transparent pixels change.

local paint = require "paint"

local transparent = gettranscolor()
local ink = getforecolor()

local function is_solid(x, y)
    return getlayerpixel(x, y) ~= transparent
end

-- The outline is found first and drawn afterwards, or it would get an outline of its own.
local xs, ys = {}, {}
local width, height = getpicturesize()
paint.each_pixel(width, height, function(x, y)
    if not is_solid(x, y) and (is_solid(x - 1, y) or is_solid(x + 1, y) or is_solid(x, y - 1) or is_solid(x, y + 1)) then
        xs[#xs + 1], ys[#ys + 1] = x, y
    end
end)

for i = 1, #xs do
    putpicturepixel(xs[i], ys[i], ink)
end
