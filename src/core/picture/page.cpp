#include "core/picture/page.h"

#include <utility>

int Stats_pages_number = 0;
std::uint64_t Stats_pages_memory = 0;

Layer_buffer::Layer_buffer(Image_buffer image) : image_(std::move(image))
{
    ++Stats_pages_number;
    Stats_pages_memory += image_.pixels.size();
}

Layer_buffer::~Layer_buffer()
{
    --Stats_pages_number;
    Stats_pages_memory -= image_.pixels.size();
}

std::shared_ptr<Layer_buffer> New_layer_buffer(Size size, Color fill)
{
    return std::make_shared<Layer_buffer>(Image_buffer(size, fill));
}

void Page_history::push(Picture_page page, int limit)
{
    pages_.push_front(std::move(page));
    // Only ever one page: a ring of recovered backups may be longer than the limit, and must not lose them all at once.
    if (page_count() > limit) pages_.pop_back();
}

void Page_history::shift_back()
{
    pages_.splice(pages_.end(), pages_, pages_.begin());
}

void Page_history::shift_forward()
{
    pages_.splice(pages_.begin(), pages_, std::prev(pages_.end()));
}

void Page_history::discard_current()
{
    if (page_count() > 1) pages_.pop_front();
}

void Page_history::trim(int limit)
{
    while (page_count() > limit) pages_.pop_back();
}
