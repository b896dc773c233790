-- Tints the palette towards the fore color, for
-- night, sunset or an old photograph. Dark
-- colors stay dark and light ones light.

local paint = require "paint"

local ok, percent, first, last = inputbox("Tint the palette",
    "Strength in %", 50, 0, 100, 0,
    "First color", 0, 0, 255, 0,
    "Last color", 255, 0, 255, 0)
if not ok then return end

local tint = {getcolor(getforecolor())}
local tint_brightness = paint.brightness(unpack(tint))

for index = math.min(first, last), math.max(first, last) do
    local color = {getcolor(index)}
    local lift = paint.brightness(unpack(color)) - tint_brightness
    for component = 1, 3 do
        color[component] = paint.mix(color[component], tint[component] + lift, percent / 100)
    end
    -- Components below 0 or above 255 are brought into range.
    setcolor(index, unpack(color))
end
