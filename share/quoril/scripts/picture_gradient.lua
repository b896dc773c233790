-- Fills the layer with a dithered run of palette
-- entries, at first from the back color to the
-- fore color. The cancel key stops it.

local paint = require "paint"

local ok, first, last, down, across, _, behind = inputbox("Dithered gradient",
    "First color", getbackcolor(), 0, 255, 0,
    "Last color", getforecolor(), 0, 255, 0,
    "Downwards", 1, 0, 1, -1,
    "Across", 0, 0, 1, -1,
    "Outwards", 0, 0, 1, -1,
    "Only behind", 0, 0, 1, 0)
if not ok then return end

local width, height = getpicturesize()
local right, bottom = math.max(width - 1, 1), math.max(height - 1, 1)
local transparent = gettranscolor()

-- How far along the gradient a pixel lies, from 0 to 1.
local function share(x, y)
    if down == 1 then return y / bottom end
    if across == 1 then return x / right end
    return math.sqrt(((2 * x - right) ^ 2 + (2 * y - bottom) ^ 2) / (right ^ 2 + bottom ^ 2))
end

for y = 0, height - 1 do
    for x = 0, width - 1 do
        if behind == 0 or getlayerpixel(x, y) == transparent then
            putpicturepixel(x, y, paint.dither(first + (last - first) * share(x, y), x, y))
        end
    end
    if y % 32 == 31 then
        updatescreen()
        statusmessage(string.format("%-24s", "Row " .. y + 1 .. " of " .. height))
        if waitbreak(0) == 1 then return end
    end
end
